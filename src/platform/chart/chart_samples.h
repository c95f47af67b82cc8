// Sample contents for the charts, as the screens fill them: used by the chart snapshot tool, the chart
// benchmark and the chart tests, so all three look at the same pictures.
#pragma once

#include "platform/chart/chart_control.h"

namespace gusherton {

// The selling-price trend chart of month 20 as the refresher fills it: 12 rows labelled with month
// abbreviations, five product prices, the per-gallon axis maximum; laid out as the new game lays it out
// ("$0.000", the fixed plot rectangle).
void FillSampleTrendChart(ChartControl& chart);

// The graph chart with six items over 120 months ("Entire Time" in the last month): 120 rows, a label
// every 20th row ("  Jan 2001"), fixed label layout, both value axes spanning the values and 0, labels
// "###,##0.00".
void FillSampleGraphChart(ChartControl& chart);

// The refinery-price chart of month 7: seven rows, cost and price, the facility axis maximum, "$###,##0".
void FillSampleFacilityChart(ChartControl& chart);

// The bank's prime-rate chart of month 30: twelve rows, one rate, the rate axis maximum, "#0.00%".
void FillSampleRateChart(ChartControl& chart);

// The home screen's progress chart at a net worth of $123,456,789: 12.35% of billionaire.
void FillSampleProgressChart(ChartControl& chart);

}  // namespace gusherton
