// Fills a trading screen's trend chart from its plan: the rows, their labels, the data points and the
// maximum of both value axes. Nothing else of the chart is touched (minimum, label patterns, pens,
// legend, visibility).
#pragma once

namespace gusherton {

class ChartControl;
struct TrendPlan;

void FillTrendChart(ChartControl& chart, const TrendPlan& plan);

}  // namespace gusherton
