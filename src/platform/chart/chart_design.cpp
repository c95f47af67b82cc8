#include "platform/chart/chart_design.h"

namespace gusherton {

namespace {

constexpr ChartRgb kLightGreen{144, 238, 144};
constexpr ChartRgb kBlue{96, 156, 255};
constexpr ChartRgb kWhite{255, 255, 255};
constexpr ChartRgb kTan{210, 180, 140};
constexpr ChartRgb kLightRed{255, 136, 136};
constexpr ChartRgb kAmber{255, 206, 84};
// The progress chart: the way covered in bright amber, the second half still to go in a dim slate,
// so that a new company's chart does not read as one full bar.
constexpr ChartRgb kProgressBright{255, 200, 64};
constexpr ChartRgb kProgressDim{46, 60, 84};

// The trend charts measure 617 x 122 pixels; their legend rows lie right of the plot, which ends at
// 8200 twips once the new game has laid the charts out.
std::vector<ChartLegendRow> FiveLineRows() {
    return {{8310, 225, 9015, 450},
            {8310, 451, 9015, 720},
            {8310, 721, 9015, 1020},
            {8310, 1021, 9015, 1260},
            {8310, 1261, 9015, 1560}};
}

std::vector<ChartLegendRow> TwoLineRows() { return {{8340, 630, 9120, 885}, {8340, 886, 9120, 1200}}; }

ChartDesign TrendChart(std::string name) {
    ChartDesign d;
    d.Name = std::move(name);
    d.WidthPixels = 617;
    d.HeightPixels = 122;
    d.ShowLegend = true;
    d.LabelPixelSize = 10;
    return d;
}

ChartDesign ProductTrendChart(std::string name) {
    ChartDesign d = TrendChart(std::move(name));
    d.ColumnCount = 5;
    d.SeriesColors = {kLightGreen, kBlue, kWhite, kTan, kLightRed, kWhite};
    d.LegendTexts = {"Lube", "Gas", "Fuel", "Oil", "Kero", ""};
    d.LegendRows = FiveLineRows();
    return d;
}

ChartDesign PairTrendChart(std::string name, std::string first, std::string second) {
    ChartDesign d = TrendChart(std::move(name));
    d.ColumnCount = 2;
    d.SeriesColors = {kWhite, kBlue, kWhite, kWhite, kWhite, kWhite};
    d.LegendTexts = {std::move(first), std::move(second), "", "", "", ""};
    d.LegendRows = TwoLineRows();
    return d;
}

}  // namespace

ChartDesign ChartDesignFor(int chartNumber) {
    switch (chartNumber) {
        case 1: return ProductTrendChart("MSChart1");
        case 2: return ProductTrendChart("MSChart2");
        case 3: return PairTrendChart("MSChart3", "Import", "Export");
        case 4: return PairTrendChart("MSChart4", "Buy", "Sell");
        case 5: return PairTrendChart("MSChart5", "Buy", "Sell");
        case 6: {
            // The graph screen: its legend is the screen's own row of swatches and captions, in these colours.
            ChartDesign d;
            d.Name = "MSChart6";
            d.WidthPixels = 617;
            d.HeightPixels = 185;
            d.ColumnCount = 6;
            d.SeriesColors = {ChartRgb{220, 245, 220}, ChartRgb{255, 180, 180}, ChartRgb{255, 255, 255},
                              ChartRgb{160, 222, 235}, ChartRgb{160, 160, 255}, ChartRgb{224, 224, 160}};
            d.LegendTexts = {"C1", "C2", "C3", "C4", "C5", "C6"};
            d.ShowLegend = false;
            d.LabelPixelSize = 10;
            return d;
        }
        case 7: {
            ChartDesign d = TrendChart("MSChart7");
            d.ColumnCount = 1;
            d.SeriesColors = {kAmber, kWhite, kWhite, kWhite, kWhite, kWhite};
            d.LegendTexts = {"Prime", "", "", "", "", ""};
            d.LegendRows = {TwoLineRows().front()};
            return d;
        }
        case 8: {
            // The home screen's progress chart: one row of two bars, 50 each until the first refresh. The
            // first, the progress through the first half, is bright; the second, the part of the
            // second half still to go, is dim.
            ChartDesign d;
            d.Name = "MSChart8";
            d.Kind = ChartKind::Bars;
            d.WidthPixels = 161;
            d.HeightPixels = 169;
            d.ColumnCount = 2;
            d.SeriesColors = {kProgressBright, kProgressDim, kWhite, kWhite, kWhite, kWhite};
            d.LegendTexts = {"C1", "C2", "", "", "", ""};
            d.ShowLegend = false;
            d.LabelPixelSize = 10;
            d.InitialRows = 1;
            d.InitialRowLabel = "Percentage of Billionaire";
            d.InitialValue = 50;
            return d;
        }
        default: {
            ChartDesign d;
            d.Name = "Chart";
            d.SeriesColors = {kLightGreen, kBlue, kWhite, kTan, kLightRed, kAmber};
            d.LegendTexts = {"C1", "C2", "C3", "C4", "C5", "C6"};
            return d;
        }
    }
}

void ApplyInitialData(const ChartDesign& design, ChartState& state) {
    state.SetRowCount(design.InitialRows);
    for (int row = 1; row <= state.RowCount(); ++row) {
        state.SetRowLabel(row, 1, design.InitialRowLabel);
        for (int column = 1; column <= state.ColumnCount(); ++column) {
            state.SetDataPoint(row, column, design.InitialValue, false);
        }
    }
}

int LegendRowAt(const ChartDesign& design, double xTwips, double yTwips) {
    for (std::size_t i = 0; i < design.LegendRows.size(); ++i) {
        if (design.LegendRows[i].Contains(xTwips, yTwips)) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace gusherton
