/*
 * Plays a headless game's months as a player would, placing each month's orders through the orders
 * functions in a fixed sequence: selling and exporting, banking, refining, land, facilities and
 * imports. Every choice comes from Draw, Pick or Fraction on the player's own seeded source. Each
 * of these consumes one draw, except Pick with a count of one or less, so the order of the calls
 * fixes which choice gets which draw. The three temperament fields are drawn once and then scale
 * how much each step may spend.
 */
#include "headless/scripted_player.h"

#include <algorithm>
#include <cmath>

#include "orders/bank.h"
#include "orders/crude.h"
#include "orders/facilities.h"
#include "orders/land.h"
#include "orders/refining.h"
#include "orders/selling.h"
#include "state/game_state.h"
#include "turn/loan_steps.h"

namespace gusherton::headless {

namespace {

uint64_t PlayerSeed(uint64_t seed) { return seed * 0x9E3779B97F4A7C15ull + 0x7A11ull; }

}  // namespace

// The source's first three draws: spending_ in 0.2..1.0, borrowing_ and repaying_ in 0..1.
ScriptedPlayer::ScriptedPlayer(uint64_t seed) : random_(PlayerSeed(seed)) {
    spending_ = Fraction(0.2, 1.0);
    borrowing_ = Fraction(0.0, 1.0);
    repaying_ = Fraction(0.0, 1.0);
}

int ScriptedPlayer::Pick(int count) {
    // One choice or none returns 0 without drawing; min keeps a product that reaches count at
    // count-1.
    if (count <= 1) return 0;
    return std::min(count - 1, static_cast<int>(Draw() * static_cast<float>(count)));
}

// Reordering these steps shifts every later draw, so a seed would then play a different game.
void ScriptedPlayer::PlayMonth(GameState& game) {
    SellAndExport(game);
    Bank(game);
    Refine(game);
    WorkTheLand(game);
    TradeFacilities(game);
    Import(game);
}

void ScriptedPlayer::SellAndExport(GameState& game) {
    const int m = game.CurrentMonth;
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        if (Draw() < 0.3f) continue;  // keep this product's stock for a month
        const double stock = std::floor(game.Product(m, code).InStock.ToDouble());
        // Half to all of the floored stock: 1000.7 in stock and a draw of 0.4 give 1000 × 0.7 =
        // 700.
        orders::SellProduct(game, code, std::floor(stock * Fraction(0.5, 1.0)));
    }
    if (Draw() < 0.6f) {
        const double most = orders::ExportMaximum(game).ToDouble();
        orders::ExportCrude(game, std::floor(most * Fraction(0.1, 0.9)));
    }
}

void ScriptedPlayer::Bank(GameState& game) {
    const int m = game.CurrentMonth;
    // Repaying: part or all of a loan, from cash to spare.
    if (game.LoanCount > 0 && Draw() < repaying_) {
        // Loans are numbered from 1.
        const int loan = 1 + Pick(game.LoanCount);
        const double balance = orders::WholeDollars(game.Loans[static_cast<size_t>(loan)]);
        // At most 60% of cash and never above the balance; negative cash gives a negative amount,
        // which the max below turns into 0.
        const double amount = std::floor(std::min(balance, game.Cash[m] * Fraction(0.0, 0.6)));
        if (Draw() < 0.5f) orders::StepToLoan(game, loan);  // the bank's arrows pressed until the loan shows
        orders::PayLoan(game, loan, std::max(amount, 0.0));
    }
    // Borrowing: some share of what the bank offers.
    if (Draw() < borrowing_ * 0.4) {
        const double most = static_cast<double>(CalculateMaxLoan(game, m));
        orders::TakeOutLoan(game, std::floor(most * Fraction(0.2, 1.0)), Draw() < 0.5f);
    }
}

void ScriptedPlayer::Refine(GameState& game) {
    const int orders = 1 + Pick(3);
    for (int i = 0; i < orders; ++i) {
        const int product = 1 + Pick(kProductCount);
        const double most = std::floor(orders::MaxRefinable(game, product).ToDouble());
        orders::RefineProduct(game, product, std::floor(most * Fraction(0.1, spending_)));
    }
}

void ScriptedPlayer::WorkTheLand(GameState& game) {
    const int m = game.CurrentMonth;
    // With cash 100000 and spending_ 0.5, budget is 30000 and floorCash 70000; the checks below
    // reread game.Cash[m] against this fixed floor each time.
    const double budget = std::max(game.Cash[m], 0.0) * spending_ * 0.6;
    const double floorCash = game.Cash[m] - budget;  // what the land may not touch this month
    const int county = 1 + Pick(kCountyCount);
    const CountyRecord& record = game.Counties[county];
    const int plots = std::min<int>(record.NumPlots, kMaxPlots);

    // A few surveys, a purchase or two of surveyed land.
    for (int i = 0, tries = 1 + Pick(3); i < tries; ++i) {
        const int plot = 1 + Pick(plots);
        // Checked against the survey cost of kMaxPlotAcres, whatever this plot's acreage.
        if (game.Cash[m] - static_cast<double>(orders::SurveyCostOfAcres(kMaxPlotAcres)) > floorCash)
            orders::SurveyPlot(game, county, plot);
    }
    for (int i = 0, tries = 1 + Pick(4); i < tries; ++i) {
        const int plot = 1 + Pick(plots);
        if (record.SurveyState[plot] != SurveyStateCode::Surveyed || record.StrikePct[plot] < 0.3f) continue;
        if (game.Cash[m] - static_cast<double>(record.LandValue[plot]) > floorCash)
            orders::PurchasePlot(game, county, plot);
    }
    // Wells on owned plots that still hold oil, in every county; a dry or spent plot is put up for sale.
    for (int c = 1; c <= kCountyCount; ++c) {
        const CountyRecord& owned = game.Counties[c];
        for (int p = 1; p <= std::min<int>(owned.NumPlots, kMaxPlots); ++p) {
            if (owned.OwnState[p] != OwnStateCode::Owned || owned.SaleState[p] != SaleStateCode::NotForSale) continue;
            // Spent means no reserves, or wells drilled and under a twentieth of the initial
            // reserves, e.g. 90000 left of 2000000.
            const bool spent = owned.ReservesRemaining[p] == 0 ||
                               (owned.Wells[p] > 0 && owned.ReservesRemaining[p] < owned.InitialReserves[p] / 20);
            if (spent) {
                if (Draw() < 0.5f) orders::SellPlot(game, c, p);
                continue;
            }
            if (owned.Wells[p] >= 12 || Draw() < 0.6f) continue;
            const double room = game.Cash[m] - floorCash;
            // A cost below 1 counts as 1, so the division never divides by zero.
            const double cost = static_cast<double>(std::max(owned.CostPerWell[p], 1));
            // Room 25000, cost 10000 and a cap of 3 give 2 wells; room at or below zero gives
            // fewer than 1, so none are drilled.
            const double wells = std::min(std::floor(room / cost), static_cast<double>(1 + Pick(4)));
            if (wells >= 1) orders::DrillWells(game, c, p, wells);
        }
    }
    // Now and then a plot that still produces is sold too.
    if (Draw() < 0.05f) {
        const int c = 1 + Pick(kCountyCount);
        // The plot is picked without looking at its ownership or output.
        orders::SellPlot(game, c, 1 + Pick(std::min<int>(game.Counties[c].NumPlots, kMaxPlots)));
    }
}

void ScriptedPlayer::TradeFacilities(GameState& game) {
    const int m = game.CurrentMonth;
    const FacilityMarketRecord& market = game.FacilityMarket[m];
    // spare is taken once here and not reread, so each purchase below is sized against it.
    const double spare = std::max(game.Cash[m], 0.0) * spending_ * 0.5;
    // The cost checks keep the divisions below from dividing by zero.
    if (Draw() < 0.15f && market.RefineryCost > 0) {
        orders::BuyRefineries(game,
                              std::min(std::floor(spare / market.RefineryCost), static_cast<double>(1 + Pick(2))));
    }
    if (game.StorageAvailable[m] < 5000000 && Draw() < 0.5f && market.StorageUnitCost > 0) {
        orders::BuyStorageUnits(game,
                                std::min(std::floor(spare / market.StorageUnitCost), static_cast<double>(1 + Pick(3))));
    }
    // One unit, or zero when none are owned.
    if (Draw() < 0.04f) orders::SellRefineries(game, std::min(static_cast<double>(game.Refineries[m]), 1.0));
    if (Draw() < 0.04f) orders::SellStorageUnits(game, std::min(static_cast<double>(game.StorageUnits[m]), 1.0));
}

void ScriptedPlayer::Import(GameState& game) {
    const int m = game.CurrentMonth;
    if (Draw() < 0.4f) return;
    const double most = orders::ImportMaximum(game).ToDouble();
    // The reckless spend what the next loan payment would need; the careful keep storage in mind.
    double gallons = std::floor(std::max(most, 0.0) * Fraction(0.0, spending_));
    if (spending_ < 0.6) {
        const double room = std::max(game.StorageAvailable[m].ToDouble(), 0.0);
        // With 100000 importable, spending_ 0.5 and a draw of 0.8, gallons is 40000, then 25000
        // with 25000.4 of free storage.
        gallons = std::min(gallons, std::floor(room));
    }
    orders::ImportCrude(game, gallons);
}

}  // namespace gusherton::headless
