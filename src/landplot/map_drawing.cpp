// Drawing county maps. Every pixel's colour is a function of the map, the plot fields the map type
// shows and the pixel's position, so painting the same county twice gives the same pixels and a plot
// restored from a back buffer matches a fresh paint.

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <vector>

#include "landplot/landplot.h"

namespace gusherton {
namespace {

constexpr int kW = kMapWidth;
constexpr int kH = kMapHeight;

// --- Colours ------------------------------------------------------------------------------------

struct Rgb {
    double R;
    double G;
    double B;
};

constexpr Rgb FromHex(uint32_t c) {
    return Rgb{static_cast<double>((c >> 16) & 0xFF), static_cast<double>((c >> 8) & 0xFF),
               static_cast<double>(c & 0xFF)};
}

uint32_t ToPixel(Rgb c) {
    auto channel = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return 0xFF000000u | (channel(c.R) << 16) | (channel(c.G) << 8) | channel(c.B);
}

Rgb Mix(Rgb a, Rgb b, double t) { return Rgb{a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t}; }

// A three-stop colour ramp for t in 0..1.
struct Ramp {
    uint32_t Low;
    uint32_t Middle;
    uint32_t High;
    Rgb At(double t) const {
        t = std::clamp(t, 0.0, 1.0);
        return t < 0.5 ? Mix(FromHex(Low), FromHex(Middle), t * 2) : Mix(FromHex(Middle), FromHex(High), t * 2 - 1);
    }
};

// The ramps end in muted, middling tones: the marks' bright, saturated colours (gold, orange, cyan,
// magenta) and the white selection outline stand out on every plot of every map type.
constexpr Ramp kOilRamp{0x3B2A17, 0x8A5A2C, 0xC9A878};       // reserves of plots not owned
constexpr Ramp kOwnedOilRamp{0x18361F, 0x2F8A3E, 0x9BE07A};  // reserves of the company's plots
constexpr Ramp kStrikeRamp{0x1B2547, 0x3A5F98, 0x90AAD0};
constexpr Ramp kLandValueRamp{0x2A1B3D, 0x74406E, 0xC496B4};
constexpr Ramp kPumpingRamp{0x2E1414, 0x7A3A30, 0xC4968A};

constexpr uint32_t kUnknownLand = 0x4E4A44;  // not surveyed: nothing to show yet
constexpr uint32_t kSoldLand = 0x2F3640;
constexpr uint32_t kDepletedLand = 0x6A6256;
constexpr uint32_t kNoPlotLand = 0x0E0D0B;  // a block that belongs to no plot of the county

// How a plot's pixels vary around its base colour.
enum class Texture : uint8_t {
    Plain,        // fine grain only
    Furrows,      // ploughed rows across
    FurrowsDown,  // ploughed rows down
    Canopy,       // woodland: coarse blotches
    Scrub,        // sparse light speckles
    Hatched,      // not surveyed: faint diagonal hatching
    Empty,        // no plot
};

// The county map's land: dark earth tones (white text stays readable over every one), three shades
// each of cropland, pasture, woodland and scrub.
struct LandKind {
    uint32_t Colour;
    Texture Kind;
};
constexpr std::array<LandKind, 12> kCountyPalette = {{
    {0x4A3A28, Texture::Furrows},
    {0x553F26, Texture::Furrows},
    {0x3F3322, Texture::Furrows},
    {0x3D4A2C, Texture::Plain},
    {0x46512F, Texture::Plain},
    {0x354226, Texture::Plain},
    {0x263826, Texture::Canopy},
    {0x2C3F2B, Texture::Canopy},
    {0x213021, Texture::Canopy},
    {0x52452E, Texture::Scrub},
    {0x4B4030, Texture::Scrub},
    {0x5A4A32, Texture::Scrub},
}};

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// The part of a pixel's grain that depends on its row.
uint32_t RowGrain(int py, uint32_t salt) { return Hash(static_cast<uint32_t>(py) + salt); }

// A grain value in -32768..32767 fixed for a pixel position (its column and its row's grain).
int Grain(int px, uint32_t rowGrain) {
    const uint32_t h = Hash(static_cast<uint32_t>(px) * 0x9E3779B1u ^ rowGrain);
    return static_cast<int>(h & 0xFFFFu) - 32768;
}

// --- Per-plot paint -----------------------------------------------------------------------------

struct PlotPaint {
    Rgb Base;
    Texture Kind;
    uint32_t Salt;
};

int PlotCount(const CountyRecord& record) { return std::clamp<int>(record.NumPlots, 0, kMaxPlots); }

bool IsPlot(int value, int numPlots) { return value >= 1 && value <= numPlots; }

// Which plots touch which (4-neighbours), for choosing county-map colours that differ: for each plot,
// the plots it touches, each once.
std::vector<std::vector<int>> Neighbours(const CountyRecord& record, int numPlots) {
    std::vector<std::bitset<kPlotSlots>> touching(kPlotSlots);
    std::vector<std::vector<int>> lists(kPlotSlots);
    auto link = [&](int a, int b) {
        if (a == b || !IsPlot(a, numPlots) || !IsPlot(b, numPlots)) return;
        if (touching[static_cast<size_t>(a)].test(static_cast<size_t>(b))) return;
        touching[static_cast<size_t>(a)].set(static_cast<size_t>(b));
        touching[static_cast<size_t>(b)].set(static_cast<size_t>(a));
        lists[static_cast<size_t>(a)].push_back(b);
        lists[static_cast<size_t>(b)].push_back(a);
    };
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const int v = record.BlockAt(x, y);
            if (x + 1 < kW) {
                const int right = record.BlockAt(x + 1, y);
                if (right != v) link(v, right);
            }
            if (y + 1 < kH) {
                const int below = record.BlockAt(x, y + 1);
                if (below != v) link(v, below);
            }
        }
    }
    return lists;
}

void PaintCountyMap(const CountyRecord& record, int numPlots, std::array<PlotPaint, kPlotSlots>& paint) {
    const auto touching = Neighbours(record, numPlots);
    std::array<int, kPlotSlots> chosen{};
    chosen.fill(-1);
    const auto palette = static_cast<int>(kCountyPalette.size());
    for (int p = 1; p <= numPlots; ++p) {
        const auto start = static_cast<int>(
            Hash(static_cast<uint32_t>(p) * 2654435761u ^ static_cast<uint32_t>(numPlots)) % kCountyPalette.size());
        // Only the neighbours already coloured (the lower plots) count.
        auto fits = [&](int colour, bool kindToo) {
            for (const int q : touching[static_cast<size_t>(p)]) {
                if (q >= p) continue;
                const int other = chosen[static_cast<size_t>(q)];
                if (other == colour || (kindToo && other / 3 == colour / 3)) return false;
            }
            return true;
        };
        int pick = start;
        bool found = false;
        for (int pass = 0; pass < 2 && !found; ++pass) {
            for (int i = 0; i < palette; ++i) {
                const int c = (start + i) % palette;
                if (fits(c, pass == 0)) {
                    pick = c;
                    found = true;
                    break;
                }
            }
        }
        chosen[static_cast<size_t>(p)] = pick;
        Texture kind = kCountyPalette[static_cast<size_t>(pick)].Kind;
        if (kind == Texture::Furrows && (Hash(static_cast<uint32_t>(p) + 77u) & 1u)) kind = Texture::FurrowsDown;
        paint[static_cast<size_t>(p)] =
            PlotPaint{FromHex(kCountyPalette[static_cast<size_t>(pick)].Colour), kind, Hash(static_cast<uint32_t>(p))};
    }
}

// Places each plot's value on a 0..1 scale within the county. The ends of the scale are taken a
// little inside the smallest and largest values (and the values beyond are clamped), so that a
// single outlier such as the company's starting plot or a struck motherlode cannot squeeze every
// other plot into one colour. `logarithmic` suits values that span several powers of ten.
class CountyScale {
public:
    CountyScale(const std::vector<double>& values, bool logarithmic) : logarithmic_(logarithmic) {
        std::vector<double> used;
        for (double v : values) {
            if (logarithmic ? v > 0 : std::isfinite(v)) used.push_back(Transform(v));
        }
        if (used.empty()) return;
        std::sort(used.begin(), used.end());
        const double last = static_cast<double>(used.size() - 1);
        low_ = used[static_cast<size_t>(std::floor(last * 0.05))];
        high_ = used[static_cast<size_t>(std::ceil(last * 0.95))];
    }
    double At(double v) const {
        if (logarithmic_ && !(v > 0)) return 0.0;
        if (!std::isfinite(v)) return 0.0;
        if (!(high_ > low_)) return 0.5;
        return std::clamp((Transform(v) - low_) / (high_ - low_), 0.0, 1.0);
    }

private:
    double Transform(double v) const { return logarithmic_ ? std::log(v) : v; }
    bool logarithmic_;
    double low_ = 0;
    double high_ = 0;
};

double Magnitude(int32_t v) { return std::fabs(static_cast<double>(v)); }

std::array<PlotPaint, kPlotSlots> PaintPlots(int16_t mapType, const CountyRecord& record) {
    const int numPlots = PlotCount(record);
    std::array<PlotPaint, kPlotSlots> paint{};
    paint.fill(PlotPaint{FromHex(kNoPlotLand), Texture::Empty, 0});
    if (mapType < MapTypeCode::SurveyMap || mapType > MapTypeCode::PumpingRateMap) {
        PaintCountyMap(record, numPlots, paint);
        return paint;
    }
    std::vector<double> values;
    for (int p = 1; p <= numPlots; ++p) {
        const auto i = static_cast<size_t>(p);
        switch (mapType) {
            case MapTypeCode::SurveyMap: values.push_back(static_cast<double>(record.ReservesRemaining[i])); break;
            case MapTypeCode::StrikePercentageMap: values.push_back(static_cast<double>(record.StrikePct[i])); break;
            case MapTypeCode::LandValueMap: values.push_back(Magnitude(record.LandValue[i])); break;
            default: values.push_back(static_cast<double>(record.PumpingRate[i])); break;
        }
    }
    const CountyScale scale(values, mapType != MapTypeCode::StrikePercentageMap);
    for (int p = 1; p <= numPlots; ++p) {
        const auto i = static_cast<size_t>(p);
        const double t = scale.At(values[i - 1]);
        const bool surveyed = record.SurveyState[i] == SurveyStateCode::Surveyed;
        const uint32_t salt = Hash(static_cast<uint32_t>(p) + 1000u);
        PlotPaint& out = paint[i];
        if (!surveyed && mapType != MapTypeCode::LandValueMap) {
            // What a survey tells is not shown before the survey is done.
            out = PlotPaint{FromHex(kUnknownLand), Texture::Hatched, salt};
            continue;
        }
        switch (mapType) {
            case MapTypeCode::SurveyMap:
                if (record.SaleState[i] == SaleStateCode::Sold) {
                    out = PlotPaint{FromHex(kSoldLand), Texture::Plain, salt};
                } else if (record.ReservesRemaining[i] <= 0) {
                    out = PlotPaint{FromHex(kDepletedLand), Texture::Scrub, salt};
                } else if (record.OwnState[i] == OwnStateCode::Owned) {
                    out = PlotPaint{kOwnedOilRamp.At(t), Texture::Plain, salt};
                } else {
                    out = PlotPaint{kOilRamp.At(t), Texture::Plain, salt};
                }
                break;
            case MapTypeCode::StrikePercentageMap: out = PlotPaint{kStrikeRamp.At(t), Texture::Plain, salt}; break;
            case MapTypeCode::LandValueMap: out = PlotPaint{kLandValueRamp.At(t), Texture::Plain, salt}; break;
            default: out = PlotPaint{kPumpingRamp.At(t), Texture::Plain, salt}; break;
        }
    }
    return paint;
}

// Brightness factors in 1/1024ths.
constexpr int kUnit = 1024;
constexpr int kSeamShade = 563;  // 0.55: the dark seam along a plot's edge

// The texture's brightness factor at a pixel; `row` and `coarseRow` are the row grains of its
// row and of its row's coarse (3 x 3 pixel) grain.
template <Texture K>
int TextureFactor(int px, int py, uint32_t row, uint32_t coarseRow) {
    if constexpr (K == Texture::Plain) {
        return kUnit + ((Grain(px, row) * 36) >> 15);
    } else if constexpr (K == Texture::Furrows) {
        return ((py & 2) == 0 ? 1085 : 942) + ((Grain(px, row) * 31) >> 15);
    } else if constexpr (K == Texture::FurrowsDown) {
        return ((px & 2) == 0 ? 1085 : 942) + ((Grain(px, row) * 31) >> 15);
    } else if constexpr (K == Texture::Canopy) {
        return kUnit + ((Grain(px / 3, coarseRow) * 133) >> 15) + ((Grain(px, row) * 41) >> 15);
    } else if constexpr (K == Texture::Scrub) {
        const int g = Grain(px, row);
        return g > 25559 ? 1249 : kUnit + ((g * 31) >> 15);  // sparse light speckles
    } else if constexpr (K == Texture::Hatched) {
        return (px + py) % 6 == 0 ? 1167 : kUnit + ((Grain(px, row) * 20) >> 15);
    } else {
        return kUnit;
    }
}

// A base colour as whole channels, for fast shading.
struct Channels {
    int R, G, B;
};

Channels ChannelsOf(Rgb c) {
    const uint32_t p = ToPixel(c);
    return Channels{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

uint32_t Shade(const Channels& c, int factor) {
    auto channel = [factor](int v) { return static_cast<uint32_t>(std::min(255, (v * factor + kUnit / 2) >> 10)); };
    return 0xFF000000u | (channel(c.R) << 16) | (channel(c.G) << 8) | channel(c.B);
}

// --- Geometry -----------------------------------------------------------------------------------

// For one block, which of its eight neighbours lie in another plot (or off the map).
struct Surroundings {
    bool Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight;
};

Surroundings Around(const CountyRecord& record, int x, int y) {
    const int own = record.BlockAt(x, y);
    if (x > 0 && y > 0 && x + 1 < kW && y + 1 < kH) {
        const int16_t* above = &record.Block[y - 1][x];
        const int16_t* here = &record.Block[y][x];
        const int16_t* below = &record.Block[y + 1][x];
        return Surroundings{here[-1] != own,  here[1] != own,  above[0] != own,  below[0] != own,
                            above[-1] != own, above[1] != own, below[-1] != own, below[1] != own};
    }
    auto other = [&](int nx, int ny) {
        return nx < 0 || ny < 0 || nx >= kW || ny >= kH || record.BlockAt(nx, ny) != own;
    };
    return Surroundings{other(x - 1, y),     other(x + 1, y),     other(x, y - 1),     other(x, y + 1),
                        other(x - 1, y - 1), other(x + 1, y - 1), other(x - 1, y + 1), other(x + 1, y + 1)};
}

// True when block (x, y) has a neighbour of another plot or lies at the map's edge: the blocks
// whose Surroundings are not all false.
bool OnPlotEdge(const CountyRecord& record, int x, int y) {
    if (x == 0 || y == 0 || x + 1 == kW || y + 1 == kH) return true;
    const int16_t* above = &record.Block[y - 1][x - 1];
    const int16_t* here = &record.Block[y][x - 1];
    const int16_t* below = &record.Block[y + 1][x - 1];
    const int16_t own = here[1];
    return ((above[0] ^ own) | (above[1] ^ own) | (above[2] ^ own) | (here[0] ^ own) | (here[2] ^ own) |
            (below[0] ^ own) | (below[1] ^ own) | (below[2] ^ own)) != 0;
}

// How many pixels lie between pixel (u, v) of an s x s block and the plot's edge (0: on the edge).
int EdgeDistance(const Surroundings& s, int u, int v, int size) {
    const int right = size - 1 - u;
    const int down = size - 1 - v;
    int d = size;
    if (s.Left) d = std::min(d, u);
    if (s.Right) d = std::min(d, right);
    if (s.Up) d = std::min(d, v);
    if (s.Down) d = std::min(d, down);
    if (s.UpLeft) d = std::min(d, std::max(u, v));
    if (s.UpRight) d = std::min(d, std::max(right, v));
    if (s.DownLeft) d = std::min(d, std::max(u, down));
    if (s.DownRight) d = std::min(d, std::max(right, down));
    return d;
}

bool AnyOther(const Surroundings& s) {
    return s.Left || s.Right || s.Up || s.Down || s.UpLeft || s.UpRight || s.DownLeft || s.DownRight;
}

// The pixels of block (x, y) that lie on the surface: [u0, u1) x [v0, v1) within the block.
struct BlockPixels {
    int X0, Y0, U0, U1, V0, V1;
    bool Empty() const { return U0 >= U1 || V0 >= V1; }
};

BlockPixels Clip(const PixelSurface& surface, int x, int y, int size) {
    const int x0 = x * size;
    const int y0 = y * size;
    return BlockPixels{x0,
                       y0,
                       std::max(0, -x0),
                       std::min(size, surface.Width - x0),
                       std::max(0, -y0),
                       std::min(size, surface.Height - y0)};
}

bool Drawable(const PixelSurface& surface, int cellSize) { return surface.IsUsable() && cellSize > 0; }

// Which pixels of one row of a block lie on the plot's edge: the whole row, or its first and last
// pixels (what EdgeDistance gives as 0, row by row).
struct Seams {
    bool Whole = false;
    bool First = false;
    bool Last = false;
};

Seams RowSeams(const Surroundings& s, int v, int size) {
    const bool top = v == 0;
    const bool bottom = v == size - 1;
    Seams seams;
    seams.Whole = (s.Up && top) || (s.Down && bottom);
    seams.First = s.Left || (s.UpLeft && top) || (s.DownLeft && bottom);
    seams.Last = s.Right || (s.UpRight && top) || (s.DownRight && bottom);
    return seams;
}

// Paints the pixels [b.U0, b.U1) of one row py of a block in texture K, darkening its seam pixels.
// `Size` is the cell size when it is known at compile time (the common 2 and 4), else 0.
template <Texture K, int Size>
void PaintRow(uint32_t* row, const BlockPixels& b, int py, uint32_t salt, const Channels& c, const Seams& seams,
              int size) {
    const uint32_t rowGrain = K == Texture::Empty ? 0 : RowGrain(py, salt);
    const uint32_t coarseGrain = K == Texture::Canopy ? RowGrain(py / 3, salt) : 0;
    const int last = (Size > 0 ? Size : size) - 1;
    const int u0 = Size > 0 && b.U0 == 0 ? 0 : b.U0;
    const int u1 = Size > 0 && b.U1 == Size ? Size : b.U1;
    for (int u = u0; u < u1; ++u) {
        const int factor = TextureFactor<K>(b.X0 + u, py, rowGrain, coarseGrain);
        const bool seam = seams.Whole || (u == 0 && seams.First) || (u == last && seams.Last);
        row[u] = Shade(c, seam ? (factor * kSeamShade) >> 10 : factor);
    }
}

template <Texture K>
void PaintRowSized(uint32_t* row, const BlockPixels& b, int py, uint32_t salt, const Channels& c, const Seams& seams,
                   int size) {
    if (size == 2 && b.U0 == 0 && b.U1 == 2) {
        PaintRow<K, 2>(row, b, py, salt, c, seams, size);
    } else if (size == 4 && b.U0 == 0 && b.U1 == 4) {
        PaintRow<K, 4>(row, b, py, salt, c, seams, size);
    } else {
        PaintRow<K, 0>(row, b, py, salt, c, seams, size);
    }
}

// --- Outlines -----------------------------------------------------------------------------------

struct Outline {
    bool Selected = false;
    uint32_t Marks[4] = {};
    int MarkCount = 0;
};

Outline OutlineOf(const CountyRecord& record, int plot) {
    Outline o;
    const auto i = static_cast<size_t>(plot);
    o.Selected = record.SelectedPlot == plot;
    if (record.SurveyState[i] == SurveyStateCode::SurveyMarked) o.Marks[o.MarkCount++] = kSurveyMarkColour;
    if (record.OwnState[i] == OwnStateCode::PurchaseMarked) o.Marks[o.MarkCount++] = kPurchaseMarkColour;
    if (record.DrillOrder[i] == DrillOrderCode::DrillMarked) o.Marks[o.MarkCount++] = kDrillMarkColour;
    if (record.SaleState[i] == SaleStateCode::SaleMarked) o.Marks[o.MarkCount++] = kSaleMarkColour;
    return o;
}

// The outline's colour at a pixel `ring` pixels inside the plot's edge; 0 leaves the pixel alone.
// At cell size 4 and up the outline is two pixels wide: the outer ring shows the selection (white)
// or the plain boundary (near black), the inner ring the marks as dashes, alternating when there are
// several. At smaller sizes the one ring carries both.
uint32_t OutlinePixel(const Outline& o, int ring, int rings, int px, int py) {
    const int dash = ((px + py) / 4);
    if (rings == 1) {
        if (o.MarkCount == 0) return o.Selected ? kSelectedOutline : kPlainOutline;
        const int slots = o.MarkCount + (o.Selected ? 1 : 0);
        const int k = dash % slots;
        return k < o.MarkCount ? o.Marks[k] : kSelectedOutline;
    }
    if (ring == 0) return o.Selected ? kSelectedOutline : kPlainOutline;
    if (o.MarkCount > 0) return o.Marks[dash % o.MarkCount];
    return o.Selected ? kSelectedOutline : 0;
}

void DrawBlockOutline(PixelSurface& surface, const CountyRecord& record, const Outline& outline, int x, int y,
                      int size) {
    const Surroundings around = Around(record, x, y);
    if (!AnyOther(around)) return;
    const BlockPixels b = Clip(surface, x, y, size);
    if (b.Empty()) return;
    const int rings = size >= 4 ? 2 : 1;
    for (int v = b.V0; v < b.V1; ++v) {
        for (int u = b.U0; u < b.U1; ++u) {
            const int ring = EdgeDistance(around, u, v, size);
            if (ring >= rings) continue;
            const uint32_t c = OutlinePixel(outline, ring, rings, b.X0 + u, b.Y0 + v);
            if (c != 0) surface.At(b.X0 + u, b.Y0 + v) = c;
        }
    }
}

}  // namespace

void DrawDarkGrid(PixelSurface surface, int16_t mapType, int16_t cellSize, const CountyRecord& record) {
    if (!Drawable(surface, cellSize)) return;
    const int size = cellSize;
    const int numPlots = PlotCount(record);
    const auto paint = PaintPlots(mapType, record);
    std::array<Channels, kPlotSlots> channels{};
    for (int p = 1; p <= numPlots; ++p)
        channels[static_cast<size_t>(p)] = ChannelsOf(paint[static_cast<size_t>(p)].Base);
    const PlotPaint nothing{FromHex(kNoPlotLand), Texture::Empty, 0};
    const Channels nothingChannels = ChannelsOf(nothing.Base);
    // Only the blocks that reach the surface are painted.
    const int lastX = std::min(kW, (surface.Width + size - 1) / size);
    const int lastY = std::min(kH, (surface.Height + size - 1) / size);
    for (int y = 0; y < lastY; ++y) {
        for (int x = 0; x < lastX; ++x) {
            const BlockPixels b = Clip(surface, x, y, size);
            const int value = record.BlockAt(x, y);
            const bool plot = IsPlot(value, numPlots);
            const PlotPaint& p = plot ? paint[static_cast<size_t>(value)] : nothing;
            const Channels& c = plot ? channels[static_cast<size_t>(value)] : nothingChannels;
            // A faint dark seam along each plot's own edge marks the boundaries even where no
            // outline is drawn (the small county pictures).
            const bool edge = plot && OnPlotEdge(record, x, y);
            const Surroundings around = edge ? Around(record, x, y) : Surroundings{};
            for (int v = b.V0; v < b.V1; ++v) {
                const int py = b.Y0 + v;
                Seams seams{};
                if (edge) seams = RowSeams(around, v, size);
                uint32_t* row = &surface.At(b.X0, py);
                switch (p.Kind) {
                    case Texture::Plain: PaintRowSized<Texture::Plain>(row, b, py, p.Salt, c, seams, size); break;
                    case Texture::Furrows: PaintRowSized<Texture::Furrows>(row, b, py, p.Salt, c, seams, size); break;
                    case Texture::FurrowsDown:
                        PaintRowSized<Texture::FurrowsDown>(row, b, py, p.Salt, c, seams, size);
                        break;
                    case Texture::Canopy: PaintRowSized<Texture::Canopy>(row, b, py, p.Salt, c, seams, size); break;
                    case Texture::Scrub: PaintRowSized<Texture::Scrub>(row, b, py, p.Salt, c, seams, size); break;
                    case Texture::Hatched: PaintRowSized<Texture::Hatched>(row, b, py, p.Salt, c, seams, size); break;
                    case Texture::Empty: PaintRowSized<Texture::Empty>(row, b, py, p.Salt, c, seams, size); break;
                }
            }
        }
    }
}

uint32_t PlotFillColour(int16_t mapType, int16_t plot, const CountyRecord& record) {
    if (!IsPlot(plot, PlotCount(record))) return ToPixel(FromHex(kNoPlotLand));
    return ToPixel(PaintPlots(mapType, record)[static_cast<size_t>(plot)].Base);
}

void DrawPlotBorder(PixelSurface surface, int16_t plot, int16_t mapType, int16_t cellSize, const CountyRecord& record) {
    (void)mapType;  // the outline reads the same on every map type
    if (!Drawable(surface, cellSize) || !IsPlot(plot, PlotCount(record))) return;
    const Outline outline = OutlineOf(record, plot);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (record.BlockAt(x, y) == plot) DrawBlockOutline(surface, record, outline, x, y, cellSize);
}

void DrawGridBorder(PixelSurface surface, int16_t mapType, int16_t cellSize, const CountyRecord& record) {
    (void)mapType;
    if (!Drawable(surface, cellSize)) return;
    const int numPlots = PlotCount(record);
    std::array<Outline, kPlotSlots> outlines{};
    for (int p = 1; p <= numPlots; ++p) outlines[static_cast<size_t>(p)] = OutlineOf(record, p);
    // Each block's outline pixels depend only on its own plot, so one pass over the blocks draws
    // exactly what DrawPlotBorder would draw plot by plot.
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const int value = record.BlockAt(x, y);
            if (IsPlot(value, numPlots))
                DrawBlockOutline(surface, record, outlines[static_cast<size_t>(value)], x, y, cellSize);
        }
    }
}

void CopyPlot(PixelSurface source, PixelSurface destination, int16_t plot, int16_t cellSize,
              const CountyRecord& record) {
    if (!Drawable(source, cellSize) || !Drawable(destination, cellSize)) return;
    const int size = cellSize;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            if (record.BlockAt(x, y) != plot) continue;
            const BlockPixels from = Clip(source, x, y, size);
            const BlockPixels to = Clip(destination, x, y, size);
            const int u0 = std::max(from.U0, to.U0);
            const int u1 = std::min(from.U1, to.U1);
            const int v0 = std::max(from.V0, to.V0);
            const int v1 = std::min(from.V1, to.V1);
            for (int v = v0; v < v1; ++v)
                for (int u = u0; u < u1; ++u)
                    destination.At(from.X0 + u, from.Y0 + v) = source.At(from.X0 + u, from.Y0 + v);
        }
    }
}

}  // namespace gusherton
