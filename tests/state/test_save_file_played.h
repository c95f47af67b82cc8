#pragma once
// Real games for the save-file tests, benchmarks and fuzz seeds: a new game built by the new-game
// code with the plot library and the bundled word lists, then played month by month by the turn,
// with a scripted player who imports, exports, refines and sells, surveys, buys and drills plots,
// trades refineries and storage units, takes loans and keeps graph sets.
//
// Needs gusherton_turn (with gusherton_landplot) linked, and the source tree's assets folder.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "landplot/landplot_library.h"
#include "numeric/tagged_number.h"
#include "state/game_state.h"
#include "state/new_game.h"
#include "state/random_source.h"
#include "turn/advance_turn.h"
#include "turn/turn_host.h"

namespace gusherton::played_games {

// The word lists of the source tree: named by the build where it does (the tests), else found from
// this file's own place (which a compiler cache may have made relative to the build folder).
inline std::filesystem::path AssetsFolder() {
#ifdef GUSHERTON_SOURCE_DIR
    return std::filesystem::path(GUSHERTON_SOURCE_DIR) / "assets";
#else
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
#endif
}

// A new game, repeatable from `seed`, with the pictures kept in memory only.
inline std::unique_ptr<GameState> NewGame(uint64_t seed) {
    auto game = GameState::Create();
    SeededRandomSource random(seed);
    LandplotLibrary library(seed);
    NewGameHost host;
    NewGameSettings settings;
    settings.DataFolder = AssetsFolder();
    settings.TickCount = [] { return int32_t{123456}; };
    settings.Now = [] { return 37000.5; };
    InitializeNewGame(*game, random, library, host, settings);
    return game;
}

// One month of orders, paid from the month's cash as the screens pay them.
inline void PlayMonth(GameState& g, std::mt19937_64& dice) {
    const int m = g.CurrentMonth;
    auto roll = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(dice); };
    auto cash = [&]() -> double& { return g.Cash[m]; };

    // Crude: import some, export some.
    const TaggedNumber imported = TaggedNumber::Constant(roll(0, 4) * 250000);
    if (cash() > imported.ToDouble() * g.CrudeMarket[m].ImportPrice) {
        g.CrudeMarket[m].CrudeImported += imported;
        cash() -= imported.ToDouble() * g.CrudeMarket[m].ImportPrice;
    }
    const TaggedNumber exported = TaggedNumber::Constant(roll(0, 3) * 100000);
    if (g.CrudeInStock[m] >= exported && exported <= g.CrudeMarket[m].CrudeDemand) {
        g.CrudeMarket[m].CrudeExported += exported;
        g.CrudeInStock[m] -= exported;
    }

    // Refining and selling, product by product.
    for (int p = 1; p <= kProductCount; ++p) {
        ProductMonthRecord& product = g.Product(m, p);
        const TaggedNumber refine = TaggedNumber::Constant(roll(0, 6) * 20000);
        const double cost = refine.ToDouble() * product.RefineCost;
        if (g.CrudeInStock[m] >= refine && cash() > cost) {
            product.ToRefine += refine;
            g.CrudeInStock[m] -= refine;
            cash() -= cost;
        }
        const TaggedNumber sell = (product.InStock * TaggedNumber(static_cast<float>(roll(0, 8)) / 10.0f)).Int();
        if (sell > 0 && sell <= product.InStock) {
            product.ToSell += sell;
            product.InStock -= sell;
        }
    }

    // Land: survey, buy and drill one plot each where the money allows.
    for (int tries = 0; tries < 3; ++tries) {
        const int c = roll(1, kCountyCount);
        CountyRecord& county = g.Counties[c];
        const int p = roll(1, county.NumPlots);
        if (county.SurveyState[p] == SurveyStateCode::NotSurveyed && cash() > 20000) {
            county.SurveyState[p] = SurveyStateCode::SurveyOrdered;
            cash() -= 15000;
        } else if (county.SurveyState[p] == SurveyStateCode::Surveyed && county.OwnState[p] == OwnStateCode::NotOwned &&
                   cash() > county.LandValue[p] + 100000.0) {
            county.OwnState[p] = OwnStateCode::PurchaseOrdered;
            cash() -= county.LandValue[p];
        } else if (county.OwnState[p] == OwnStateCode::Owned && county.SaleState[p] == SaleStateCode::NotForSale &&
                   county.Wells[p] == 0 && county.DrillOrder[p] == 0 && cash() > 5.0 * county.CostPerWell[p]) {
            const int wells = roll(1, 4);
            county.DrillOrder[p] = wells;
            cash() -= static_cast<double>(wells) * county.CostPerWell[p];
        } else if (county.OwnState[p] == OwnStateCode::Owned && county.SaleState[p] == SaleStateCode::NotForSale &&
                   county.Wells[p] > 0 && county.ReservesRemaining[p] == 0) {
            county.SaleState[p] = SaleStateCode::FindingBuyer;
        }
    }

    // Refineries and storage units now and then.
    FacilityMarketRecord& facility = g.FacilityMarket[m];
    if (roll(0, 9) == 0 && cash() > facility.RefineryCost * 2.0) {
        facility.RefineriesBought += 1;
        cash() -= facility.RefineryCost;
    }
    if (roll(0, 7) == 0 && cash() > facility.StorageUnitCost * 2.0) {
        facility.StorageUnitsBought += 1;
        cash() -= facility.StorageUnitCost;
    }

    // A loan every so often, as the bank screen makes one.
    if (roll(0, 11) == 0 && g.LoanCount < 8) {
        const double amount = roll(1, 20) * 50000.0;
        g.LoanCount = static_cast<int16_t>(g.LoanCount + 1);
        g.Loans.resize(static_cast<size_t>(g.LoanCount) + 1);
        LoanRecord& loan = g.Loans[static_cast<size_t>(g.LoanCount)];
        loan.ProcessingFee = amount * 0.05;
        loan.Balance = amount;
        loan.MonthTaken = static_cast<int16_t>(m);
        loan.MaturityMonth = static_cast<int16_t>(m + 13);
        loan.MonthlyPrincipal = TaggedNumber(loan.Balance / 12);
        const bool fixed = roll(0, 1) == 0;
        loan.VariableRate = fixed ? kFalse : kTrue;
        loan.Rate = fixed ? g.InterestRate[m] + 0.03f : g.InterestRate[m];
        loan.MonthlyInterest = loan.Rate / 12.0 * loan.Balance;
        loan.PaymentDue = loan.MonthlyInterest + loan.MonthlyPrincipal.ToDouble();
        g.TotalDebt[m] += loan.Balance;
        g.TotalBorrowed += TaggedNumber(loan.Balance);
        loan.Arrears = TaggedNumber::FromInt16(0);
        g.SelectedLoan = g.LoanCount;
    }

    // Graph sets, a few over the game.
    if (roll(0, 15) == 0 && g.GraphSetCount < kMaxGraphSets) {
        g.GraphSetCount = static_cast<int16_t>(g.GraphSetCount + 1);
        GraphSetRecord& set = g.GraphSets[g.GraphSetCount];
        set.Name = "Month " + std::to_string(m);
        set.ShowAtStart = kFalse;  // the review would need the graph screen
        set.Count = 2;
        set.Items[1][1] = ChartGroupCode::General;
        set.Items[1][2] = 0;
        set.Items[2][1] = ChartGroupCode::Products;
        set.Items[2][2] = 1;
        set.Items[2][3] = static_cast<int16_t>(roll(1, kProductCount));
    }
}

// A new game played to `months` (1..120).
inline std::unique_ptr<GameState> PlayedGame(int months, uint64_t seed) {
    auto game = NewGame(seed);
    SeededRandomSource random(seed + 1);
    TurnHost host;
    std::mt19937_64 dice(seed + 2);
    while (game->CurrentMonth < months) {
        PlayMonth(*game, dice);
        AdvanceTurn(*game, random, host);
    }
    return game;
}

}  // namespace gusherton::played_games
