/*
 * Checks a game after one turn against the rules that turn must keep, gathering one text per
 * broken rule. RecordBeforeTurn is called after the month's orders and before the turn. It keeps
 * the loan count, the month and every played plot's wells, county by county. CheckTurnInvariants
 * then walks the plots in that same order, so its running well index lines up with the recorded
 * list. Past the month check, nothing is examined unless the new month lies in 2..kLastMonth.
 */
#include "headless/support_whole_game.h"

#include <algorithm>
#include <cmath>

#include "state/shared_rules.h"

namespace gusherton::testing {

namespace {

// Clamping NumPlots to 0..kMaxPlots keeps a bad count from reading past the plot arrays. Both
// walks use it, so the recorded wells and the checked plots stay in step.
int PlayedPlots(const CountyRecord& county) { return std::clamp<int>(county.NumPlots, 0, kMaxPlots); }

// Equal to 1e-9 of the largest figure involved (sums of a dozen terms formed in another order).
bool Near(double a, double b, double scale = 0) {
    // Tolerance scales with the largest magnitude. For a = 1000 and b = 1000.0000005 the limit is
    // 1e-6, so the 5e-7 gap passes; scale lets a caller widen it further.
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b), scale});
}

}  // namespace

BeforeTurn RecordBeforeTurn(const GameState& game) {
    BeforeTurn before;
    before.LoanCount = game.LoanCount;
    before.Month = game.CurrentMonth;
    for (int c = 1; c <= kCountyCount; ++c) {
        const CountyRecord& county = game.Counties[c];
        // Wells is indexed from 1, so plots 1..n are the range Wells+1 up to Wells+1+n.
        before.Wells.insert(before.Wells.end(), county.Wells + 1, county.Wells + 1 + PlayedPlots(county));
    }
    return before;
}

std::vector<std::string> CheckTurnInvariants(const BeforeTurn& before, const GameState& game) {
    std::vector<std::string> broken;
    // The text of a broken rule is only put together when the rule is broken.
    const auto fail = [&](const std::string& what) {
        broken.push_back("month " + std::to_string(game.CurrentMonth) + ": " + what);
    };
// The do/while(false) wrapper makes the macro one statement. The text argument sits inside the if,
// so it is only built when the rule fails.
#define CHECK_RULE(holds, what)   \
    do {                          \
        if (!(holds)) fail(what); \
    } while (false)
    const int m = game.CurrentMonth;
    CHECK_RULE(m == before.Month + 1, "the month advanced by one");
    // A month outside 2..kLastMonth stops the checks here, which also keeps the rating check's
    // read of month m-1 in range.
    if (m < 2 || m > kLastMonth) return broken;

    CHECK_RULE(game.Cash[m] >= 0, "cash " + std::to_string(game.Cash[m]) + " is negative");

    // Slot 0 of Loans is unused, so its size must be exactly LoanCount + 1.
    CHECK_RULE(game.LoanCount >= 0 && game.Loans.size() == static_cast<size_t>(game.LoanCount) + 1,
               "Loans has room for exactly 0..LoanCount");
    double debt = 0;
    // The bound on Loans.size() keeps a mismatched vector from being read past its end; the check
    // above has already reported that case.
    for (int i = 1; i <= game.LoanCount && static_cast<size_t>(i) < game.Loans.size(); ++i) {
        const LoanRecord& loan = game.Loans[static_cast<size_t>(i)];
        debt = debt + loan.Balance;
        // trunc treats any balance smaller than one in magnitude as paid off.
        CHECK_RULE(std::trunc(loan.Balance) != 0, "loan " + std::to_string(i) + " is paid off but still listed");
    }
    // The total is compared exactly rather than with Near, summed over loans 1..LoanCount in
    // order.
    CHECK_RULE(game.TotalDebt[m] == debt, "TotalDebt is the sum of the balances");
    CHECK_RULE(game.SelectedLoan == (game.LoanCount > 0 ? 1 : 0), "SelectedLoan is 1 exactly when there are loans");
    CHECK_RULE(game.LoanCountHistory[m] == before.LoanCount, "the month's loan count is the count before the pass");

    const int16_t rating = game.CreditRating[m];
    CHECK_RULE(rating >= CreditRatingCode::D && rating <= CreditRatingCode::AAA, "the rating is 1..6");
    // Only rises are limited: a rating of 3 may become at most 4, while any drop passes.
    CHECK_RULE(rating <= game.CreditRating[m - 1] + 1, "the rating rose at most one grade");
    CHECK_RULE(game.CreditUpgradeCounter >= 0 && game.CreditUpgradeCounter <= 7, "the recovery count is 0..7");

    CHECK_RULE(game.RentOverdueMonths[m] == 0 || game.RentOverdueMonths[m] == 1, "rent overdue months are 0 or 1");
    CHECK_RULE(game.RentDebt[m] >= 0, "the rent debt is not negative");

    size_t wellIndex = 0;
    for (int c = 1; c <= kCountyCount; ++c) {
        const CountyRecord& county = game.Counties[c];
        for (int p = 1; p <= PlayedPlots(county); ++p, ++wellIndex) {
#define PLOT_TEXT ("county " + std::to_string(c) + " plot " + std::to_string(p) + ": ")
            CHECK_RULE(county.SurveyState[p] == SurveyStateCode::NotSurveyed ||
                           county.SurveyState[p] == SurveyStateCode::Surveyed,
                       PLOT_TEXT + "survey state final");
            CHECK_RULE(county.OwnState[p] == OwnStateCode::NotOwned || county.OwnState[p] == OwnStateCode::Owned,
                       PLOT_TEXT + "ownership final");
            CHECK_RULE(county.SaleState[p] == SaleStateCode::NotForSale || county.SaleState[p] == SaleStateCode::Sold ||
                           county.SaleState[p] == SaleStateCode::Selling,
                       PLOT_TEXT + "no sale waiting for a buyer");
            CHECK_RULE(county.DrillOrder[p] == DrillOrderCode::NoDrillOrder, PLOT_TEXT + "no drilling order left");
            // A well index beyond the recorded list skips the comparison rather than reading out
            // of range.
            CHECK_RULE(wellIndex >= before.Wells.size() || county.Wells[p] >= before.Wells[wellIndex],
                       PLOT_TEXT + "wells never fall");
            CHECK_RULE(county.ReservesRemaining[p] >= 0 && county.ReservesRemaining[p] <= county.InitialReserves[p],
                       PLOT_TEXT + "reserves 0..initial");
        }
    }

    CHECK_RULE(!(game.CrudeInStock[m] < 0), "crude in stock is not negative");
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        const ProductMonthRecord& product = game.Product(m, code);
        CHECK_RULE(!(product.InStock < 0), "product " + std::to_string(code) + " stock is not negative");
        const double basis = game.ProductCostBasis[code][m].ToDouble();
        // With no stock, both figures must be exactly zero. Otherwise breakeven is cost per unit:
        // breakeven 0.5 with 1000 in stock needs a basis of 500.
        if (product.InStock == 0) {
            CHECK_RULE(basis == 0 && game.Breakeven[code][m] == 0, "no stock, no cost basis or breakeven");
        } else {
            CHECK_RULE(Near(game.Breakeven[code][m] * product.InStock.ToDouble(), basis),
                       "breakeven x stock is the cost basis of product " + std::to_string(code));
        }
    }
    CHECK_RULE(game.StorageAvailable[m].Kind() == TaggedKind::Decimal, "free storage is of the Decimal kind");
    CHECK_RULE(game.Taxes[m] >= 0, "taxes are not negative");
    CHECK_RULE(game.InterestRate[m] >= 0.0375f, "the prime rate is at least 0.0375");
    // Net worth comes from these figures, so its rounding error grows with them even when it nets
    // near zero. Cash 1e6 and debt 1e6 allow an error of 2e-3.
    const double scale = std::fabs(game.Cash[m]) + std::fabs(game.TotalDebt[m]) + std::fabs(game.Taxes[m]);
    CHECK_RULE(Near(game.NetWorth[m], CalculateNetWorth(game, m).ToDouble(), scale),
               "the net worth is the company's value after tax");

    CHECK_RULE(game.WarningCount >= 0 && game.WarningCount <= kMessageRoom, "at most 500 warnings");
    CHECK_RULE(game.VoiceMessageCount >= 0 && game.VoiceMessageCount <= kMessageRoom, "at most 500 voice messages");
    // After a turn the display is back on the first warning. The next arrow is lit only when a
    // second warning exists.
    CHECK_RULE(game.CurrentWarning == 1, "warning 1 is shown");
    CHECK_RULE(
        game.WarningArrowState == (game.WarningCount >= 2 ? WarningArrowCode::NextLit : WarningArrowCode::NoneLit),
        "the arrows match the warnings");
#undef PLOT_TEXT
#undef CHECK_RULE
    return broken;
}

}  // namespace gusherton::testing
