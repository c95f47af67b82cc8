#pragma once
// Test support: a GameState from a few lines of text, so the turn tests read as tables of cases.
//
// The game starts from a fixed opening position at the month named by "month" (default 1): the
// opening prices in every month 0..120, crude orders and product stocks Int16 0 in every month,
// 1,000,000 dollars and 1,000,000 gallons of crude (Int32), one refinery, one storage unit, credit
// rating AAA, prime rate 0.12 in every month, six counties of two plots each with fixed economics
// (strike chance 0.5, 10,000 dollars a well, 1,000 gallons a well, reserves 100,000, land value and
// full value 200,000, bare-land value 20,000), nothing surveyed, owned or ordered, no motherlode.
// Every other line changes that position; monthly values are those of the current month (the month
// just played when the turn runs). One command a line, "#" starts a comment:
//
//   month 5                         cash 2500000             rate 0.12           rating 4
//   crude 1000000:int32             import 1500.75           export 20000        demand 50000000
//   stock gasoline 250:float32      refine lubricants 100    sell kerosene 7.5:decimal
//   price gasoline refine=0.9 market=1.2                     crude-prices import=0.25 export=0.08
//   facility refinery-cost=850000 refinery-price=500000 storage-cost=575000 storage-price=280000
//            refineries-bought=1 refineries-sold=0 storage-bought=0 storage-sold=0
//   refineries 3                    storage-units 2
//   county 2 Brambly Vale           plots 3 12               motherlode 4 7
//   tax-carry 990                   net-worth 1860000        total-debt 0        rent-debt 1500.5
//   rent-overdue 1                  free-storage 14000000:decimal                avg-crude-cost 0.12
//   breakeven gasoline 1.05         cost-basis gasoline 105:float64              upgrade-counter 3
//   start-date 36951                current-graph-set 2      arrows 3
//   loan balance=1200000 rate=0.08 variable=no principal=100000 interest=8000 due=108000 fee=0
//        arrears=0 taken=1 maturity=14      (loans in line order; LoanCount, SelectedLoan 1 and
//                                            TotalDebt of the month follow them)
//   graph-set Crude_Prices show=yes        (the next graph set, GraphSetCount follows)
//   plot 1 2 own=owned wells=3 rate=2000 reserves=5000 initial=10000 cost=10000 strike=0.25
//            full=50000 depleted=1000 land=40000 survey=done sale=none drill=4 name=Red_Hill
//
// Tagged values take an optional kind: ":int16", ":int32", ":float32", ":float64", ":decimal", or
// the word "empty"; without one a whole number is Int16 when it fits, else Int32, and a fraction is
// Float64. Plot states: survey none|marked|ordered|done, own none|marked|ordered|owned,
// sale none|sold|finding|marked|selling, drill N|marked. "reserves" also sets the initial reserves
// unless "initial" is given. Plot names use "_" for blanks. Any line it cannot read throws
// std::invalid_argument naming the line.

#include <memory>
#include <string_view>

#include "state/game_state.h"

namespace gusherton::testing {

std::unique_ptr<GameState> BuildGame(std::string_view lines = "");

// A tagged value written as above ("1500.75", "3:int16", "empty").
TaggedNumber ParseTagged(std::string_view text);

// Product 1..5 from "lubricants", "gasoline", "fuel-oil", "oil-products", "kerosene".
int ParseProduct(std::string_view name);

}  // namespace gusherton::testing
