#pragma once
// Land orders of the month being played (CurrentMonth), one plot at a time. The next turn carries
// each order out.

#include "orders/order.h"

namespace gusherton::orders {

// Plot 1..NumPlots of county 1..6.
struct PlotOrder {
    int County = 0;
    int Plot = 0;
};

// Wells to drill on a plot: a whole number, as the amount prompt gives it.
struct DrillingOrder {
    int County = 0;
    int Plot = 0;
    double Wells = 0;
};

// A survey costs 15 dollars an acre, paid at once. Refused unless the plot exists, is not surveyed
// (nor ordered), and the cash covers the cost.
OrderResult SurveyPlot(GameState& game, int county, int plot);

// A purchase is paid at once at the plot's land value. Refused unless the plot exists, has not been
// sold, is not owned (nor ordered), the cash covers its land value and it has been surveyed.
OrderResult PurchasePlot(GameState& game, int county, int plot);

// Wells are paid at once at the plot's cost per well and added to its drilling order. Refused unless
// the plot exists, the cash covers the cost, the number is not negative and whole, the plot is owned
// and not for sale, and the drilling order still fits a 32-bit count.
OrderResult DrillWells(GameState& game, int county, int plot, double wells);

// A sale puts an owned plot up for sale. Refused unless the plot exists, has not been sold and is
// owned.
OrderResult SellPlot(GameState& game, int county, int plot);

}  // namespace gusherton::orders
