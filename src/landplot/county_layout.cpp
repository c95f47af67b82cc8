// Laying out a county: the 101 x 81 block map is divided the way rural land is, into surveyed
// rectangles of very different sizes, then roughened so that it reads as land rather than as a
// spreadsheet: the lines wander a little (more in hill country), creeks cut across the parcels, and
// some neighbours are joined into L- and T-shaped holdings. Every plot ends as one 4-connected piece
// of at least a few blocks.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "landplot/landplot.h"

namespace gusherton {
namespace {

constexpr int kW = kMapWidth;
constexpr int kH = kMapHeight;
constexpr int kCells = kW * kH;
constexpr int kMinPlotBlocks = 6;  // smaller pieces are joined to a neighbour
constexpr int kMinSide = 3;        // a rectangle is cut only where both parts keep this width
constexpr int kFewestPlots = 60;
constexpr int kMostPlots = 200;

// The character of a county's land.
struct CountyStyle {
    int FewestTarget;  // the number of plots aimed at is drawn from FewestTarget..MostTarget
    int MostTarget;
    double SizeSpread;  // spread (log scale) of the parcel sizes
    double Wander;      // how far, in blocks, the boundary lines wander
    int Creeks;         // creeks that cut across the parcels
    double JoinShare;   // share of plots joined with a neighbour into one holding
};

constexpr CountyStyle kStyles[7] = {
    {90, 140, 0.75, 0.8, 1, 0.12},   // a county number outside 1..6
    {85, 125, 0.85, 1.6, 1, 0.15},   // 1: hill country, winding lines
    {100, 150, 0.65, 0.8, 1, 0.14},  // 2: flat farmland in sections
    {80, 120, 0.80, 1.0, 2, 0.12},   // 3: river country, two creeks
    {110, 160, 0.90, 0.9, 1, 0.15},  // 4: mixed holdings
    {66, 96, 1.00, 1.2, 1, 0.18},    // 5: ranch land, big plots
    {140, 185, 0.70, 0.9, 1, 0.15},  // 6: closely settled, small plots
};

inline int Index(int x, int y) { return y * kW + x; }

// std::lround for the small offsets of the wandering lines (|v| well below 2^31): halves away from
// zero. The fraction v - trunc(v) is exact, so this gives lround's answer without the library call.
inline int RoundHalfAway(double v) {
    const auto whole = static_cast<int>(v);  // towards zero
    const double fraction = v - whole;
    return whole + (fraction >= 0.5 ? 1 : fraction <= -0.5 ? -1 : 0);
}

struct Edge {
    int A;  // A < B
    int B;
    int Length;  // block sides shared
};

class CountyBuilder {
public:
    CountyBuilder(PlotRandom& random, const CountyStyle& style) : random_(random), style_(style), label_(kCells, 0) {}

    void Build(CountyRecord& record) {
        const int target = style_.FewestTarget + random_.Below(style_.MostTarget - style_.FewestTarget + 1);
        // Parcels shrink when the creeks and wandering lines cut them and grow when neighbours
        // join, so aim the subdivision at the size that lands near the target.
        const double meanBlocks = kCells * (1.3 + 0.12 * style_.Creeks) / (target * (1.0 + style_.JoinShare));
        Subdivide(0, 0, kW, kH, meanBlocks);
        if (style_.Wander > 0) Wander(style_.Wander);
        for (int i = 0; i < style_.Creeks; ++i) CutByCreek(i % 2 == 0 ? random_.Below(2) == 0 : !lastCreekAcross_);
        int count = RelabelPieces();
        JoinSmallPieces(count);
        JoinNeighbours(count, meanBlocks);
        KeepCountInRange(count);
        WriteRecord(record, count);
    }

private:
    // Cuts the rectangle [x0, x1) x [y0, y1) into parcels.
    void Subdivide(int x0, int y0, int x1, int y1, double meanBlocks) {
        const int w = x1 - x0;
        const int h = y1 - y0;
        const int area = w * h;
        const bool canCutAcross = w >= 2 * kMinSide;  // a vertical cut
        const bool canCutDown = h >= 2 * kMinSide;    // a horizontal cut
        const double spread = style_.SizeSpread;
        const double stopSize = meanBlocks * 1.45 * std::exp(spread * random_.Gaussian() - spread * spread / 2);
        const bool mustCut = area > 7 * meanBlocks || w > 4 * h + 8 || h > 4 * w + 8;
        if ((!canCutAcross && !canCutDown) || (!mustCut && area <= stopSize)) {
            const int id = nextLabel_++;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) label_[Index(x, y)] = id;
            return;
        }
        bool vertical;
        if (!canCutDown) {
            vertical = true;
        } else if (!canCutAcross) {
            vertical = false;
        } else {
            const double ratio = static_cast<double>(w) / h;
            vertical = random_.Uniform() < ratio * ratio / (ratio * ratio + 1.0);
        }
        if (vertical) {
            const int cut =
                std::clamp(static_cast<int>(std::lround(w * random_.Uniform(0.28, 0.72))), kMinSide, w - kMinSide);
            Subdivide(x0, y0, x0 + cut, y1, meanBlocks);
            Subdivide(x0 + cut, y0, x1, y1, meanBlocks);
        } else {
            const int cut =
                std::clamp(static_cast<int>(std::lround(h * random_.Uniform(0.28, 0.72))), kMinSide, h - kMinSide);
            Subdivide(x0, y0, x1, y0 + cut, meanBlocks);
            Subdivide(x0, y0 + cut, x1, y1, meanBlocks);
        }
    }

    // A smooth random field in [-1, 1] over the map (value noise on a coarse lattice).
    class SmoothField {
    public:
        SmoothField(PlotRandom& random, int spacing)
            : spacing_(spacing), cols_(kW / spacing + 2), rows_(kH / spacing + 2) {
            values_.resize(static_cast<size_t>(cols_ * rows_));
            for (auto& v : values_) v = random.Uniform(-1.0, 1.0);
        }
        double At(int x, int y) const {
            const double fx = static_cast<double>(x) / spacing_;
            const double fy = static_cast<double>(y) / spacing_;
            const int ix = static_cast<int>(fx);
            const int iy = static_cast<int>(fy);
            const double tx = Smooth(fx - ix);
            const double ty = Smooth(fy - iy);
            const double top = Lerp(V(ix, iy), V(ix + 1, iy), tx);
            const double bottom = Lerp(V(ix, iy + 1), V(ix + 1, iy + 1), tx);
            return Lerp(top, bottom, ty);
        }

    private:
        static double Smooth(double t) { return t * t * (3 - 2 * t); }
        static double Lerp(double a, double b, double t) { return a + (b - a) * t; }
        double V(int ix, int iy) const { return values_[static_cast<size_t>(iy * cols_ + ix)]; }
        int spacing_;
        int cols_;
        int rows_;
        std::vector<double> values_;
    };

    // Moves every boundary line by a smooth offset of up to `amount` blocks.
    void Wander(double amount) {
        const SmoothField dx(random_, 9);
        const SmoothField dy(random_, 9);
        std::vector<int> moved(kCells);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const int sx = std::clamp(x + RoundHalfAway(amount * dx.At(x, y)), 0, kW - 1);
                const int sy = std::clamp(y + RoundHalfAway(amount * dy.At(x, y)), 0, kH - 1);
                moved[Index(x, y)] = label_[Index(sx, sy)];
            }
        }
        label_.swap(moved);
    }

    // A creek winding across (or down) the county splits every parcel it crosses.
    void CutByCreek(bool across) {
        lastCreekAcross_ = across;
        const int length = across ? kW : kH;
        const int breadth = across ? kH : kW;
        const double centre = breadth * random_.Uniform(0.25, 0.75);
        const double a1 = random_.Uniform(3.0, 8.0);
        const double l1 = random_.Uniform(9.0, 18.0);
        const double p1 = random_.Uniform(0.0, 6.283185307179586);
        const double a2 = random_.Uniform(1.0, 2.5);
        const double l2 = random_.Uniform(3.0, 6.0);
        const double p2 = random_.Uniform(0.0, 6.283185307179586);
        const double drift = random_.Uniform(-0.25, 0.25);
        std::vector<double> course(static_cast<size_t>(length));
        for (int t = 0; t < length; ++t) {
            course[static_cast<size_t>(t)] =
                centre + drift * (t - length / 2.0) + a1 * std::sin(t / l1 + p1) + a2 * std::sin(t / l2 + p2);
        }
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const int along = across ? x : y;
                const int side = (across ? y : x) + 0.5 < course[static_cast<size_t>(along)] ? 1 : 0;
                label_[Index(x, y)] = label_[Index(x, y)] * 2 + side;
            }
        }
    }

    // Gives every 4-connected piece its own label 0..count-1; returns count.
    int RelabelPieces() {
        std::vector<int> pieceStore(kCells, -1);
        std::vector<int> queueStore(kCells);
        int* piece = pieceStore.data();
        int* queue = queueStore.data();
        const int* label = label_.data();
        int count = 0;
        for (int start = 0; start < kCells; ++start) {
            if (piece[start] >= 0) continue;
            const int own = label[start];
            piece[start] = count;
            int tail = 0;
            queue[tail++] = start;
            for (int head = 0; head < tail; ++head) {
                const int i = queue[head];
                const int x = i % kW;
                if (x > 0 && piece[i - 1] < 0 && label[i - 1] == own) piece[i - 1] = count, queue[tail++] = i - 1;
                if (x < kW - 1 && piece[i + 1] < 0 && label[i + 1] == own) piece[i + 1] = count, queue[tail++] = i + 1;
                if (i >= kW && piece[i - kW] < 0 && label[i - kW] == own) piece[i - kW] = count, queue[tail++] = i - kW;
                if (i + kW < kCells && piece[i + kW] < 0 && label[i + kW] == own)
                    piece[i + kW] = count, queue[tail++] = i + kW;
            }
            ++count;
        }
        label_.swap(pieceStore);
        return count;
    }

    std::vector<int> Sizes(int count) const {
        std::vector<int> sizes(static_cast<size_t>(count), 0);
        int* size = sizes.data();
        const int* label = label_.data();
        for (int i = 0; i < kCells; ++i) ++size[label[i]];
        return sizes;
    }

    // Every pair of labels that share block sides, with the number of sides shared, in order of the
    // lower label and then the higher.
    std::vector<Edge> Edges(int count) const {
        // One walk over the sides, row by row (each block's right side, then its lower side), keeps for
        // each lower label a short list of its higher partners and their sides: a plot touches few others.
        struct Partner {
            int Label;
            int Sides;
            int Next;  // the next partner of the same lower label, -1 after the last
        };
        const int* label = label_.data();
        std::vector<int> firstStore(static_cast<size_t>(count), -1);
        int* first = firstStore.data();
        std::vector<Partner> partners;
        partners.reserve(static_cast<size_t>(count) * 4);
        auto visit = [&](int a, int b) {
            const int low = a < b ? a : b;
            const int high = a < b ? b : a;
            for (int i = first[low]; i >= 0; i = partners[static_cast<size_t>(i)].Next) {
                if (partners[static_cast<size_t>(i)].Label == high) {
                    ++partners[static_cast<size_t>(i)].Sides;
                    return;
                }
            }
            partners.push_back(Partner{high, 1, first[low]});
            first[low] = static_cast<int>(partners.size()) - 1;
        };
        for (int y = 0; y < kH; ++y) {
            const int* row = label + y * kW;
            const bool lastRow = y == kH - 1;
            for (int x = 0; x < kW; ++x) {
                const int a = row[x];
                if (x < kW - 1 && row[x + 1] != a) visit(a, row[x + 1]);
                if (!lastRow && row[x + kW] != a) visit(a, row[x + kW]);
            }
        }
        std::vector<Edge> edges;
        edges.reserve(partners.size());
        for (int a = 0; a < count; ++a) {
            const size_t start = edges.size();
            for (int i = first[a]; i >= 0; i = partners[static_cast<size_t>(i)].Next)
                edges.push_back(
                    Edge{a, partners[static_cast<size_t>(i)].Label, partners[static_cast<size_t>(i)].Sides});
            for (size_t i = start + 1; i < edges.size(); ++i) {  // insertion sort: the lists are short
                const Edge e = edges[i];
                size_t j = i;
                while (j > start && edges[j - 1].B > e.B) edges[j] = edges[j - 1], --j;
                edges[j] = e;
            }
        }
        return edges;
    }

    // Applies a joining (label -> the label it joins, by union-find roots) and compacts the labels.
    int ApplyJoins(std::vector<int>& parent) {
        const int labels = static_cast<int>(parent.size());
        std::vector<int> compactStore(parent.size(), -1);
        int* compact = compactStore.data();
        int* up = parent.data();
        int count = 0;
        // Number the roots in order of first appearance on the map, then map every label at once.
        std::vector<int> rootStore(parent.size());
        int* root = rootStore.data();
        for (int l = 0; l < labels; ++l) {
            int r = l;
            while (up[r] != r) r = up[r];
            root[l] = r;
        }
        int* label = label_.data();
        for (int i = 0; i < kCells; ++i) {
            const int r = root[label[i]];
            if (compact[r] < 0) compact[r] = count++;
            label[i] = compact[r];
        }
        return count;
    }

    static int Root(std::vector<int>& parent, int l) {
        while (parent[static_cast<size_t>(l)] != l) l = parent[static_cast<size_t>(l)];
        return l;
    }

    // Joins pieces smaller than kMinPlotBlocks to the neighbour they share the longest border with.
    void JoinSmallPieces(int& count) {
        for (int round = 0; round < 64; ++round) {
            const auto sizes = Sizes(count);
            const auto edges = Edges(count);
            std::vector<int> bestNeighbour(static_cast<size_t>(count), -1);
            std::vector<int> bestLength(static_cast<size_t>(count), 0);
            for (const auto& e : edges) {
                for (int side = 0; side < 2; ++side) {
                    const int me = side == 0 ? e.A : e.B;
                    const int other = side == 0 ? e.B : e.A;
                    const auto m = static_cast<size_t>(me);
                    if (e.Length > bestLength[m] ||
                        (e.Length == bestLength[m] && bestNeighbour[m] >= 0 &&
                         sizes[static_cast<size_t>(other)] > sizes[static_cast<size_t>(bestNeighbour[m])])) {
                        bestLength[m] = e.Length;
                        bestNeighbour[m] = other;
                    }
                }
            }
            std::vector<int> parent(static_cast<size_t>(count));
            std::iota(parent.begin(), parent.end(), 0);
            bool any = false;
            for (int l = 0; l < count; ++l) {
                if (sizes[static_cast<size_t>(l)] >= kMinPlotBlocks || bestNeighbour[static_cast<size_t>(l)] < 0)
                    continue;
                const int a = Root(parent, l);
                const int b = Root(parent, bestNeighbour[static_cast<size_t>(l)]);
                if (a != b) {
                    parent[static_cast<size_t>(a)] = b;
                    any = true;
                }
            }
            if (!any) return;
            count = ApplyJoins(parent);
        }
    }

    // Joins a share of the plots with one neighbour each, giving L-, T- and stepped holdings.
    void JoinNeighbours(int& count, double meanBlocks) {
        const auto sizes = Sizes(count);
        const auto edges = Edges(count);
        std::vector<std::vector<std::pair<int, int>>> neighbours(static_cast<size_t>(count));
        for (const auto& e : edges) {
            neighbours[static_cast<size_t>(e.A)].push_back({e.B, e.Length});
            neighbours[static_cast<size_t>(e.B)].push_back({e.A, e.Length});
        }
        std::vector<int> order(static_cast<size_t>(count));
        std::iota(order.begin(), order.end(), 0);
        for (int i = count - 1; i > 0; --i)
            std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random_.Below(i + 1))]);

        const int joins = static_cast<int>(std::lround(style_.JoinShare * count));
        std::vector<int> parent(static_cast<size_t>(count));
        std::iota(parent.begin(), parent.end(), 0);
        std::vector<char> used(static_cast<size_t>(count), 0);
        int done = 0;
        for (int a : order) {
            if (done >= joins) break;
            if (used[static_cast<size_t>(a)]) continue;
            int total = 0;
            for (const auto& [b, length] : neighbours[static_cast<size_t>(a)]) {
                if (!used[static_cast<size_t>(b)] &&
                    sizes[static_cast<size_t>(a)] + sizes[static_cast<size_t>(b)] <= 3.5 * meanBlocks)
                    total += length;
            }
            if (total == 0) continue;
            int pick = random_.Below(total);
            for (const auto& [b, length] : neighbours[static_cast<size_t>(a)]) {
                if (used[static_cast<size_t>(b)] ||
                    sizes[static_cast<size_t>(a)] + sizes[static_cast<size_t>(b)] > 3.5 * meanBlocks)
                    continue;
                if (pick < length) {
                    parent[static_cast<size_t>(a)] = b;
                    used[static_cast<size_t>(a)] = used[static_cast<size_t>(b)] = 1;
                    ++done;
                    break;
                }
                pick -= length;
            }
        }
        if (done > 0) count = ApplyJoins(parent);
    }

    // Holds the plot count within kFewestPlots..kMostPlots whatever the draws did.
    void KeepCountInRange(int& count) {
        for (int guard = 0; count > kMostPlots && guard < 1000; ++guard) {
            // The smallest plot joins its smallest neighbour.
            const auto sizes = Sizes(count);
            const auto edges = Edges(count);
            const int smallest = static_cast<int>(std::min_element(sizes.begin(), sizes.end()) - sizes.begin());
            int partner = -1;
            for (const auto& e : edges) {
                const int other = e.A == smallest ? e.B : e.B == smallest ? e.A : -1;
                if (other >= 0 &&
                    (partner < 0 || sizes[static_cast<size_t>(other)] < sizes[static_cast<size_t>(partner)]))
                    partner = other;
            }
            if (partner < 0) break;
            std::vector<int> parent(static_cast<size_t>(count));
            std::iota(parent.begin(), parent.end(), 0);
            parent[static_cast<size_t>(smallest)] = partner;
            count = ApplyJoins(parent);
        }
        for (int guard = 0; count < kFewestPlots && guard < 1000; ++guard) {
            // The largest plot is cut in two across its longer side.
            const auto sizes = Sizes(count);
            const int largest = static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
            int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < kW; ++x) {
                    if (label_[Index(x, y)] != largest) continue;
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            }
            const bool vertical = (x1 - x0) >= (y1 - y0);
            const int mid = vertical ? (x0 + x1 + 1) / 2 : (y0 + y1 + 1) / 2;
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    if (label_[Index(x, y)] == largest && (vertical ? x : y) >= mid) label_[Index(x, y)] = count;
                }
            }
            const int before = count;
            count = RelabelPieces();
            JoinSmallPieces(count);
            if (count <= before && guard > 100) break;
        }
    }

    // Numbers the plots 1..count in reading order (row by row from the top left) and fills the record.
    void WriteRecord(CountyRecord& record, int count) {
        std::vector<int> number(static_cast<size_t>(count), 0);
        int next = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                int& n = number[static_cast<size_t>(label_[Index(x, y)])];
                if (n == 0) n = ++next;
                record.BlockAt(x, y) = static_cast<int16_t>(n);
            }
        }
        record.NumPlots = static_cast<int16_t>(next);
        for (auto& tag : record.PlotTag) tag = 0;
    }

    PlotRandom& random_;
    const CountyStyle& style_;
    std::vector<int> label_;
    int nextLabel_ = 0;
    bool lastCreekAcross_ = true;
};

}  // namespace

void Landplot::CreateCounty(int16_t county, CountyRecord& record) {
    const CountyStyle& style = kStyles[county >= 1 && county <= 6 ? county : 0];
    CountyBuilder builder(random_, style);
    builder.Build(record);
}

}  // namespace gusherton
