#pragma once
// The trend chart of every trading screen, planned without Qt: the last 12 months (or months 1 to m
// while m is at most 12), each row labelled with its month's abbreviation, one column a series, and
// the maximum of both value axes by the screen's rule.

#include <functional>
#include <string>
#include <vector>

namespace gusherton {

class GameState;

enum class TrendAxisRule {
    PerGallon,  // Int(largest x 10 + 1) / 10: the next tenth of a dollar strictly above the largest value
    Facility,   // Int(largest / 1000 + 100) x 1000: the largest value in whole thousands, plus 100,000
    // Int(largest x 100 + 2) / 100, the whole part worked in single precision (the rates are Singles):
    // a whole percent more than one and at most two points above the largest rate. Exactly 6% (a
    // Single a little below 0.06) gives 0.08, as 8 percent; in doubles it would give 0.07.
    Rate,
};

struct TrendPlan {
    std::vector<std::string> RowLabels;       // one a row
    std::vector<std::vector<double>> Values;  // [row][series]
    double AxisMaximum = 0;
};

// The axis maximum of the rule for the largest value shown (0 when none is above 0).
double TrendAxisMaximum(double largest, TrendAxisRule rule);

// The plan of CurrentMonth for `seriesCount` series; value(month, series) with series from 1.
TrendPlan PlanTrend(const GameState& game, int seriesCount, const std::function<double(int month, int series)>& value,
                    TrendAxisRule rule);

// The charts of the crude, refining and selling screens.
TrendPlan CrudePriceTrend(const GameState& game);    // MSChart3: ImportPrice, ExportPrice
TrendPlan RefiningCostTrend(const GameState& game);  // MSChart2: RefineCost of products 1..5
TrendPlan MarketPriceTrend(const GameState& game);   // MSChart1: MarketPrice of products 1..5
// The two charts of the refineries and storage-units screens, on the facility axis.
TrendPlan RefineryPriceTrend(const GameState& game);     // MSChart4: RefineryCost, RefineryPrice
TrendPlan StorageUnitPriceTrend(const GameState& game);  // MSChart5: StorageUnitCost, StorageUnitPrice

}  // namespace gusherton
