/*
 * Applies one month's orders (import, export, refining, selling, buying and selling facilities,
 * surveys, purchases, drilling, plot sales, loans and repayments) to the GameState of
 * CurrentMonth. It also holds a seeded ScriptedPlayer that issues such orders at random, and a
 * HeadlessGame that runs whole games without a screen. Each order function checks everything first
 * and returns false, leaving the game untouched, when it refuses; on success it moves Cash[m] and
 * the month's stock, market or county records together. ScriptedPlayer::PlayMonth calls its steps
 * in a fixed order, so each step sees the cash and stock the earlier ones left. HeadlessGame
 * bundles the state, the turn's random source and the player; PlayMonth runs the player's orders
 * and then AdvanceTurn.
 */
#include "turn/scripted_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "landplot/landplot.h"
#include "landplot/landplot_library.h"
#include "state/game_state.h"
#include "state/new_game.h"
#include "state/word_lists.h"
#include "turn/loan_steps.h"
#include "turn/storage_steps.h"

namespace gusherton::headless {

namespace {

// Rejects NaN, infinities and fractions, so every order below deals in whole gallons, units or
// dollars.
bool IsWhole(double amount) { return std::isfinite(amount) && std::trunc(amount) == amount; }

// A count order as a 32-bit count, refused when it would carry the count past that range.
bool FitsCount(int64_t count) {
    return count >= std::numeric_limits<int32_t>::min() && count <= std::numeric_limits<int32_t>::max();
}

// Plots are numbered from 1; a county with NumPlots 0 has no valid plot, and kMaxPlots bounds the
// index whatever NumPlots says.
bool IsPlot(const GameState& game, int county, int plot) {
    return county >= 1 && county <= kCountyCount && plot >= 1 && plot <= game.Counties[county].NumPlots &&
           plot <= kMaxPlots;
}

// Plot names are three words of these lists run together.
WordLists BuiltInWordLists() {
    WordLists words;
    words.Lists[0] = {"Red", "Lone", "Dry", "Cedar", "Windy", "Mesquite", "Copper", "Prairie"};
    words.Lists[1] = {"Rock", "Oak", "Pine", "Mill", "Fork", "Dog", "Horse", "Well"};
    words.Lists[2] = {"Hill", "Creek", "Flats", "Ridge", "Hollow", "Draw", "Bend", "Gap"};
    return words;
}

// The player's draws start from this mixed value, not from the bare seed that HeadlessGame also
// hands to Random.
uint64_t PlayerSeed(uint64_t seed) { return seed * 0x9E3779B97F4A7C15ull + 0x7A11ull; }

}  // namespace

// --- Orders -------------------------------------------------------------------------------------------

bool ImportCrude(GameState& game, double gallons) {
    const int m = game.CurrentMonth;
    CrudeMarketRecord& crude = game.CrudeMarket[m];
    if (!IsWhole(gallons) || crude.ImportPrice <= 0) return false;
    // Example: cash 1,000 at an import price of 3 allows at most trunc(333.3) = 333 gallons,
    // costing 999.
    if (gallons > std::trunc(game.Cash[m] / crude.ImportPrice)) return false;  // not enough money
    if (gallons < 0) return false;
    game.Cash[m] = game.Cash[m] - crude.ImportPrice * gallons;
    crude.CrudeImported += TaggedNumber(gallons);
    return true;
}

bool ExportCrude(GameState& game, double gallons) {
    const int m = game.CurrentMonth;
    CrudeMarketRecord& crude = game.CrudeMarket[m];
    if (!IsWhole(gallons)) return false;
    // Fix() of the stock is the ceiling here, and the month's CrudeDemand is a second one.
    if (gallons > game.CrudeInStock[m].Fix()) return false;  // not that much crude
    if (gallons < 0) return false;
    if (crude.CrudeDemand < gallons) return false;  // beyond the month's demand
    game.CrudeInStock[m] -= TaggedNumber(gallons);
    crude.CrudeExported += TaggedNumber(gallons);
    return true;
}

// The most gallons of one product the month still allows, limited by free refinery capacity (all
// refineries minus every product's ToRefine), crude in stock and cash. Out-of-range products give
// a default TaggedNumber.
TaggedNumber MaxRefinable(const GameState& game, int product) {
    if (product < ProductCode::Lubricants || product > ProductCode::Kerosene) return TaggedNumber();
    const int m = game.CurrentMonth;
    TaggedNumber capacity = TaggedNumber(static_cast<double>(game.Refineries[m]) * kGallonsPerRefinery);
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        capacity -= game.Product(m, code).ToRefine;
    }
    const double refineCost = game.Product(m, product).RefineCost;
    const TaggedNumber& crude = game.CrudeInStock[m];
    TaggedNumber result;
    // A refine cost of 0 or less makes cash no limit: q is infinite and the smaller of capacity
    // and crude decides.
    const double q = refineCost > 0 ? game.Cash[m] / refineCost : std::numeric_limits<double>::infinity();
    // Cash decides only when it is the tightest limit. Example: capacity 5,000, crude 8,000, cash
    // 1,000, cost 0.5 gives q = 2,000 and a result of 2,000; with cash 10,000, q = 20,000 and the
    // result is min(5,000, 8,000) = 5,000.
    if (capacity > q && crude > q) {
        result = TaggedNumber(std::trunc(q));
    } else {
        result = capacity < crude ? capacity : crude;
    }
    // Capacity can be negative once ToRefine passes it; the result never goes below 0.
    if (result < 0) result = TaggedNumber::FromInt16(0);
    return result;
}

bool RefineProduct(GameState& game, int product, double gallons) {
    if (product < ProductCode::Lubricants || product > ProductCode::Kerosene || !IsWhole(gallons)) return false;
    const int m = game.CurrentMonth;
    if (MaxRefinable(game, product) < gallons) return false;  // money, crude or capacity
    if (gallons < 0) return false;
    ProductMonthRecord& record = game.Product(m, product);
    game.Cash[m] = game.Cash[m] - record.RefineCost * gallons;
    record.ToRefine += TaggedNumber(gallons);
    // Refined gallons are taken from crude in stock and added to StorageAvailable at the moment of
    // the order.
    game.StorageAvailable[m] += TaggedNumber(gallons);
    game.CrudeInStock[m] -= TaggedNumber(gallons);
    return true;
}

bool SellProduct(GameState& game, int product, double gallons) {
    if (product < ProductCode::Lubricants || product > ProductCode::Kerosene || !IsWhole(gallons)) return false;
    const int m = game.CurrentMonth;
    ProductMonthRecord& record = game.Product(m, product);
    if (record.InStock < gallons) return false;  // not that much in stock
    if (gallons < 0) return false;
    record.InStock -= TaggedNumber(gallons);
    record.ToSell += TaggedNumber(gallons);
    game.StorageAvailable[m] += TaggedNumber(gallons);
    return true;
}

namespace {

// Shared by refinery and storage-unit purchases. `bought` is the month's running total of units
// ordered, and the sum is formed in 64 bits so it can be refused before it overflows. Example:
// cash 50,000 at a cost of 12,000 allows at most 4.
bool BuyUnits(GameState& game, double count, int32_t cost, int32_t& bought) {
    const int m = game.CurrentMonth;
    if (!IsWhole(count) || cost <= 0) return false;
    if (count > std::trunc(game.Cash[m] / static_cast<double>(cost))) return false;  // not enough money
    if (count < 0) return false;
    const int64_t total = static_cast<int64_t>(bought) + static_cast<int64_t>(count);
    if (!FitsCount(total)) return false;
    game.Cash[m] = game.Cash[m] - static_cast<double>(cost) * count;
    bought = static_cast<int32_t>(total);
    return true;
}

// Moves `count` units from `owned` to the month's `sold` total; a count of 0 succeeds and changes
// nothing.
bool SellUnits(double count, int32_t& owned, int32_t& sold) {
    if (!IsWhole(count)) return false;
    if (count > owned) return false;  // not that many
    if (count < 0) return false;
    const int64_t total = static_cast<int64_t>(sold) + static_cast<int64_t>(count);
    if (!FitsCount(total)) return false;
    owned = static_cast<int32_t>(owned - static_cast<int64_t>(count));
    sold = static_cast<int32_t>(total);
    return true;
}

}  // namespace

bool BuyRefineries(GameState& game, double count) {
    FacilityMarketRecord& market = game.FacilityMarket[game.CurrentMonth];
    return BuyUnits(game, count, market.RefineryCost, market.RefineriesBought);
}

bool SellRefineries(GameState& game, double count) {
    const int m = game.CurrentMonth;
    return SellUnits(count, game.Refineries[m], game.FacilityMarket[m].RefineriesSold);
}

bool BuyStorageUnits(GameState& game, double count) {
    FacilityMarketRecord& market = game.FacilityMarket[game.CurrentMonth];
    return BuyUnits(game, count, market.StorageUnitCost, market.StorageUnitsBought);
}

bool SellStorageUnits(GameState& game, double count) {
    const int m = game.CurrentMonth;
    if (!SellUnits(count, game.StorageUnits[m], game.FacilityMarket[m].StorageUnitsSold)) return false;
    // Each storage unit sold removes kStorageUnitGallons of room from StorageAvailable at once,
    // which may turn it negative.
    game.StorageAvailable[m] -= TaggedNumber(count * static_cast<double>(kStorageUnitGallons));
    return true;
}

bool SurveyPlot(GameState& game, int county, int plot) {
    if (!IsPlot(game, county, plot)) return false;
    const int m = game.CurrentMonth;
    CountyRecord& record = game.Counties[county];
    if (record.SurveyState[plot] != SurveyStateCode::NotSurveyed) return false;  // already surveyed
    // A survey costs 15 dollars per unit of the plot's area from CalculateArea.
    const double cost = static_cast<double>(CalculateArea(static_cast<int16_t>(plot), record)) * 15.0;
    if (game.Cash[m] < cost) return false;
    // The plot is only SurveyOrdered now; the turn's plot work completes the order later.
    record.SurveyState[plot] = SurveyStateCode::SurveyOrdered;
    game.Cash[m] = game.Cash[m] - cost;
    return true;
}

bool PurchasePlot(GameState& game, int county, int plot) {
    if (!IsPlot(game, county, plot)) return false;
    const int m = game.CurrentMonth;
    CountyRecord& record = game.Counties[county];
    if (record.SaleState[plot] != SaleStateCode::NotForSale) return false;  // has been sold
    if (record.OwnState[plot] != OwnStateCode::NotOwned) return false;      // already owned
    if (game.Cash[m] < static_cast<double>(record.LandValue[plot])) return false;
    if (record.SurveyState[plot] != SurveyStateCode::Surveyed) return false;  // not yet surveyed
    record.OwnState[plot] = OwnStateCode::PurchaseOrdered;
    game.Cash[m] = game.Cash[m] - static_cast<double>(record.LandValue[plot]);
    return true;
}

bool DrillWells(GameState& game, int county, int plot, double wells) {
    if (!IsPlot(game, county, plot) || !std::isfinite(wells)) return false;
    const int m = game.CurrentMonth;
    CountyRecord& record = game.Counties[county];
    // The cost is checked before the sign of `wells`: a negative count gives a negative cost that
    // passes this test, and the next check refuses it.
    const double cost = static_cast<double>(record.CostPerWell[plot]) * wells;
    if (cost > game.Cash[m]) return false;
    if (wells < 0) return false;
    if (!IsWhole(wells)) return false;
    if (record.OwnState[plot] != OwnStateCode::Owned || record.SaleState[plot] != SaleStateCode::NotForSale) {
        return false;  // not the player's to drill
    }
    // A negative DrillOrder counts as 0. Orders add up within the month, so 3 wells then 2 more
    // give 5.
    const int64_t ordered = std::max<int64_t>(record.DrillOrder[plot], 0) + static_cast<int64_t>(wells);
    if (!FitsCount(ordered)) return false;
    record.DrillOrder[plot] = static_cast<int32_t>(ordered);
    game.Cash[m] = game.Cash[m] - cost;
    return true;
}

bool SellPlot(GameState& game, int county, int plot) {
    if (!IsPlot(game, county, plot)) return false;
    CountyRecord& record = game.Counties[county];
    if (record.SaleState[plot] != SaleStateCode::NotForSale) return false;  // already sold
    if (record.OwnState[plot] != OwnStateCode::Owned) return false;         // not the player's
    record.SaleState[plot] = SaleStateCode::FindingBuyer;
    return true;
}

bool TakeOutLoan(GameState& game, double amount, bool variableRate) {
    const int m = game.CurrentMonth;
    const int64_t most = CalculateMaxLoan(game, m);
    // CalculateMaxLoan returning 0 means no loan is offered at all.
    if (most == 0 || !std::isfinite(amount)) return false;
    if (std::trunc(amount) > static_cast<double>(most)) return false;
    if (amount < 0) return false;
    if (std::trunc(amount) == 0) return false;
    // LoanCount is 16-bit, so the count of loans stops at its maximum.
    if (game.LoanCount >= std::numeric_limits<int16_t>::max()) return false;

    // Loans is indexed from 1 with index 0 unused; sizing it to LoanCount + 1 first makes
    // emplace_back put the new loan at index LoanCount + 1, matching the incremented count.
    if (game.Loans.size() != static_cast<size_t>(game.LoanCount) + 1)
        game.Loans.resize(static_cast<size_t>(game.LoanCount) + 1);
    game.Loans.emplace_back();
    game.LoanCount = static_cast<int16_t>(game.LoanCount + 1);
    LoanRecord& loan = game.Loans.back();
    // Example: 12,000 at a fixed rate when InterestRate is 0.09 gives a fee of 600, principal
    // 1,000 a month, rate 0.12, interest 0.12 / 12 x 12,000 = 120, and PaymentDue 1,120. The
    // maturity falls 13 months after MonthTaken.
    loan.ProcessingFee = amount * 0.05;
    loan.Balance = amount;
    loan.MonthTaken = static_cast<int16_t>(m);
    loan.MaturityMonth = static_cast<int16_t>(m + 13);
    loan.MonthlyPrincipal = TaggedNumber(loan.Balance / 12);
    if (variableRate) {
        loan.VariableRate = kTrue;
        loan.Rate = game.InterestRate[m];
    } else {
        loan.VariableRate = kFalse;
        loan.Rate = static_cast<float>(static_cast<double>(game.InterestRate[m]) + 0.03);
    }
    loan.MonthlyInterest =
        (TaggedNumber(loan.Rate) / TaggedNumber::FromInt16(12) * TaggedNumber(loan.Balance)).ToDouble();
    loan.PaymentDue = (TaggedNumber(loan.MonthlyInterest) + loan.MonthlyPrincipal).ToDouble();
    game.TotalDebt[m] = game.TotalDebt[m] + loan.Balance;
    game.TotalBorrowed += TaggedNumber(loan.Balance);
    loan.Arrears = TaggedNumber::FromInt16(0);
    // The new loan becomes the bank's selected one.
    game.SelectedLoan = game.LoanCount;
    return true;
}

bool PayLoan(GameState& game, int index, double amount) {
    if (index < 1 || index > game.LoanCount || !IsWhole(amount)) return false;
    const int m = game.CurrentMonth;
    LoanRecord& loan = game.Loans[static_cast<size_t>(index)];
    // Zero is accepted and only recomputes the schedule.
    if (amount > loan.Balance) return false;
    if (amount < 0) return false;
    if (amount > game.Cash[m]) return false;
    if (loan.ProcessingFee > 0) return false;  // not in the month it was taken
    // The term guards the division below against a loan whose maturity equals its month taken.
    const int term = loan.MaturityMonth - loan.MonthTaken;
    if (term == 0) return false;
    game.TotalDebt[m] = game.TotalDebt[m] - amount;
    loan.Balance = loan.Balance - amount;
    // The new principal spreads the balance over the loan's whole term, not the months left.
    // Example: 12,000 less a 3,000 payment over a 13-month term gives 9,000 / 13, about 692.31 a
    // month.
    loan.MonthlyPrincipal = TaggedNumber(loan.Balance / term);
    loan.MonthlyInterest =
        (TaggedNumber(loan.Rate) / TaggedNumber::FromInt16(12) * TaggedNumber(loan.Balance)).ToDouble();
    loan.PaymentDue = (TaggedNumber(loan.MonthlyInterest) + loan.MonthlyPrincipal).ToDouble();
    game.Cash[m] = game.Cash[m] - amount;
    return true;
}

// --- The player -------------------------------------------------------------------------------------

ScriptedPlayer::ScriptedPlayer(uint64_t seed) : random_(PlayerSeed(seed)) {
    // spending_ scales how much of the cash refining, land, facilities and imports may use.
    spending_ = Fraction(0.2, 1.0);
    borrowing_ = Fraction(0.0, 1.0);
    repaying_ = Fraction(0.0, 1.0);
}

// Picks an index from 0 to count - 1; the min keeps it at most count - 1, and a count of 0 or 1
// gives 0.
int ScriptedPlayer::Pick(int count) {
    if (count <= 1) return 0;
    return std::min(count - 1, static_cast<int>(Draw() * static_cast<float>(count)));
}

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
        // Half or more of each kept product's whole-gallon stock is offered; SellProduct refuses
        // nothing that fits the stock.
        SellProduct(game, code, std::floor(stock * Fraction(0.5, 1.0)));
    }
    if (Draw() < 0.6f) {
        const double stock = std::floor(game.CrudeInStock[m].ToDouble());
        const double demand = std::floor(game.CrudeMarket[m].CrudeDemand.ToDouble());
        // Bounding the amount by both stock and demand keeps it within ExportCrude's two ceilings.
        ExportCrude(game, std::floor(std::min(stock, demand) * Fraction(0.1, 0.9)));
    }
}

void ScriptedPlayer::Bank(GameState& game) {
    const int m = game.CurrentMonth;
    // Repaying: part or all of a loan, from cash to spare.
    if (game.LoanCount > 0 && Draw() < repaying_) {
        const int loan = 1 + Pick(game.LoanCount);
        const double balance = std::trunc(game.Loans[static_cast<size_t>(loan)].Balance);
        // The payment is capped by both the loan's balance and a share of cash; negative cash
        // makes it negative, and the max below turns that into 0.
        const double amount = std::floor(std::min(balance, game.Cash[m] * Fraction(0.0, 0.6)));
        if (Draw() < 0.5f) game.SelectedLoan = static_cast<int16_t>(loan);  // as the bank's arrows would
        PayLoan(game, loan, std::max(amount, 0.0));
    }
    // Borrowing: some share of what the bank offers.
    if (Draw() < borrowing_ * 0.4) {
        const double most = static_cast<double>(CalculateMaxLoan(game, m));
        // A loan is a share of what the bank offers, with a fixed or variable rate chosen by a
        // further draw.
        TakeOutLoan(game, std::floor(most * Fraction(0.2, 1.0)), Draw() < 0.5f);
    }
}

void ScriptedPlayer::Refine(GameState& game) {
    // One to three refining orders, each for a randomly chosen product and a share of its
    // MaxRefinable.
    const int orders = 1 + Pick(3);
    for (int i = 0; i < orders; ++i) {
        const int product = 1 + Pick(kProductCount);
        const double most = std::floor(MaxRefinable(game, product).ToDouble());
        RefineProduct(game, product, std::floor(most * Fraction(0.1, spending_)));
    }
}

void ScriptedPlayer::WorkTheLand(GameState& game) {
    const int m = game.CurrentMonth;
    // Land orders may spend only this budget: while cash stays above floorCash. Example: cash
    // 100,000 with spending_ 0.2 gives a budget of 12,000 and a floor of 88,000.
    const double budget = std::max(game.Cash[m], 0.0) * spending_ * 0.6;
    const double floorCash = game.Cash[m] - budget;  // what the land may not touch this month
    const int county = 1 + Pick(kCountyCount);
    const CountyRecord& record = game.Counties[county];
    const int plots = std::min<int>(record.NumPlots, kMaxPlots);

    // A few surveys, a purchase or two of surveyed land.
    for (int i = 0, tries = 1 + Pick(3); i < tries; ++i) {
        const int plot = 1 + Pick(plots);
        // A survey is tried only while cash exceeds floorCash by more than 21,475 x 15 = 322,125.
        if (game.Cash[m] - 21475.0 * 15 > floorCash) SurveyPlot(game, county, plot);
    }
    for (int i = 0, tries = 1 + Pick(4); i < tries; ++i) {
        const int plot = 1 + Pick(plots);
        // Only plots already Surveyed with a StrikePct of at least 0.3 are bought; plots surveyed
        // a few lines up are still SurveyOrdered and cannot be bought this month.
        if (record.SurveyState[plot] != SurveyStateCode::Surveyed || record.StrikePct[plot] < 0.3f) continue;
        if (game.Cash[m] - static_cast<double>(record.LandValue[plot]) > floorCash) PurchasePlot(game, county, plot);
    }
    // Wells on owned plots that still hold oil, in every county; a dry or spent plot is put up for sale.
    for (int c = 1; c <= kCountyCount; ++c) {
        const CountyRecord& owned = game.Counties[c];
        for (int p = 1; p <= std::min<int>(owned.NumPlots, kMaxPlots); ++p) {
            if (owned.OwnState[p] != OwnStateCode::Owned || owned.SaleState[p] != SaleStateCode::NotForSale) continue;
            // A plot counts as spent when it is empty, or drilled and below a twentieth of its
            // initial reserves; for example, initial reserves of 400,000 make it spent below
            // 20,000.
            const bool spent = owned.ReservesRemaining[p] == 0 ||
                               (owned.Wells[p] > 0 && owned.ReservesRemaining[p] < owned.InitialReserves[p] / 20);
            if (spent) {
                if (Draw() < 0.5f) SellPlot(game, c, p);
                continue;
            }
            // Plots with 12 or more wells get no more, and most turns skip a plot even below that.
            if (owned.Wells[p] >= 12 || Draw() < 0.6f) continue;
            const double room = game.Cash[m] - floorCash;
            // A CostPerWell of 0 or less is read as 1, so the division cannot fail; at most one to
            // four wells are ordered, and only those the room allows.
            const double cost = static_cast<double>(std::max(owned.CostPerWell[p], 1));
            const double wells = std::min(std::floor(room / cost), static_cast<double>(1 + Pick(4)));
            if (wells >= 1) DrillWells(game, c, p, wells);
        }
    }
    // Now and then a plot that still produces is sold too.
    if (Draw() < 0.05f) {
        const int c = 1 + Pick(kCountyCount);
        // The plot drawn may be unowned or already for sale; SellPlot then refuses it.
        SellPlot(game, c, 1 + Pick(std::min<int>(game.Counties[c].NumPlots, kMaxPlots)));
    }
}

void ScriptedPlayer::TradeFacilities(GameState& game) {
    const int m = game.CurrentMonth;
    const FacilityMarketRecord& market = game.FacilityMarket[m];
    // Facility purchases may use half of the spending share of non-negative cash.
    const double spare = std::max(game.Cash[m], 0.0) * spending_ * 0.5;
    if (Draw() < 0.15f && market.RefineryCost > 0) {
        BuyRefineries(game, std::min(std::floor(spare / market.RefineryCost), static_cast<double>(1 + Pick(2))));
    }
    // Storage units are bought only while free storage is below 5,000,000 gallons.
    if (game.StorageAvailable[m] < 5000000 && Draw() < 0.5f && market.StorageUnitCost > 0) {
        BuyStorageUnits(game, std::min(std::floor(spare / market.StorageUnitCost), static_cast<double>(1 + Pick(3))));
    }
    // At most one unit is sold; with none owned the count is 0 and the sale changes nothing.
    if (Draw() < 0.04f) SellRefineries(game, std::min(static_cast<double>(game.Refineries[m]), 1.0));
    if (Draw() < 0.04f) SellStorageUnits(game, std::min(static_cast<double>(game.StorageUnits[m]), 1.0));
}

void ScriptedPlayer::Import(GameState& game) {
    const int m = game.CurrentMonth;
    if (Draw() < 0.4f) return;
    const double price = game.CrudeMarket[m].ImportPrice;
    if (price <= 0) return;
    const double most = std::trunc(game.Cash[m] / price);
    // The reckless spend what the next loan payment would need; the careful keep storage in mind.
    double gallons = std::floor(std::max(most, 0.0) * Fraction(0.0, spending_));
    if (spending_ < 0.6) {
        // Negative free storage caps the import at 0.
        const double room = std::max(game.StorageAvailable[m].ToDouble(), 0.0);
        gallons = std::min(gallons, std::floor(room));
    }
    ImportCrude(game, gallons);
}

// --- A whole game -----------------------------------------------------------------------------------

HeadlessGame::HeadlessGame(uint64_t seed) : Game(GameState::Create()), Random(seed), Player(seed) {
    // The land library and the new game are built from the seed alone; TickCount and Now return
    // constants, so equal seeds give equal new games.
    LandplotLibrary library(seed);
    NewGameHost host;
    NewGameSettings settings;
    settings.TickCount = [] { return 0; };
    settings.Now = [] { return 36951.5; };  // 1 March 2001, noon
    InitializeNewGame(*Game, Random, library, host, settings, BuiltInWordLists());
}

namespace {
uint64_t TurnSeed(uint64_t playSeed) { return playSeed ^ 0x5EED0000ull; }
}  // namespace

// Copies a finished new game and replays it under another play seed: the turn's random source
// starts from TurnSeed(playSeed) and the player from playSeed, so one new game can be played out
// many ways.
HeadlessGame::HeadlessGame(const HeadlessGame& newGame, uint64_t playSeed)
    : Game(std::make_unique<GameState>(*newGame.Game)), Random(TurnSeed(playSeed)), Player(playSeed) {}

// Does the same as the constructor above, but in place, reusing the existing GameState allocation.
void HeadlessGame::Restart(const HeadlessGame& newGame, uint64_t playSeed) {
    *Game = *newGame.Game;
    Random = SeededRandomSource(TurnSeed(playSeed));
    Player = ScriptedPlayer(playSeed);
}

// Copies the GameState into a fresh allocation, so the copy and the original never share state;
// the random source and player copy their positions.
HeadlessGame::HeadlessGame(const HeadlessGame& other)
    : Game(std::make_unique<GameState>(*other.Game)), Random(other.Random), Player(other.Player) {}

HeadlessGame& HeadlessGame::operator=(const HeadlessGame& other) {
    // The self-check matters: copying *Game onto itself through the owned pointer is skipped.
    if (this != &other) {
        *Game = *other.Game;
        Random = other.Random;
        Player = other.Player;
    }
    return *this;
}

TurnOutcome PlayMonth(HeadlessGame& game, TurnHost& host) {
    game.Player.PlayMonth(*game.Game);
    // The player's orders go in first, so the turn processes them.
    return AdvanceTurn(*game.Game, game.Random, host);
}

int PlayUntilMonth(HeadlessGame& game, int lastMonth, TurnHost& host, const AfterTurn& afterTurn) {
    int turns = 0;
    // Only turns that return Advanced are counted; any other outcome stops the loop at once, and
    // afterTurn, when set, runs after each counted turn.
    while (game.Game->CurrentMonth < lastMonth) {
        if (PlayMonth(game, host) != TurnOutcome::Advanced) break;
        ++turns;
        if (afterTurn) afterTurn(*game.Game);
    }
    return turns;
}

int PlayWholeGame(HeadlessGame& game, TurnHost& host, const AfterTurn& afterTurn) {
    const int turns = PlayUntilMonth(game, kLastMonth, host, afterTurn);
    // The final turn's outcome is neither checked nor counted in the returned number.
    PlayMonth(game, host);  // the month-120 orders, then the turn that ends the game
    return turns;
}

}  // namespace gusherton::headless
