/*
 * Works out a month's free storage and runs the turn's three storage steps in their TurnStep
 * order: SetFreeStorage stores StorageAvailable, SettleRentDebt carries and settles last month's
 * rent debt, and ChargeOverCapacityRent reads StorageAvailable to charge new rent.
 * ChargeOverCapacityRent can overwrite the debt SettleRentDebt leaves, so the two share RentDebt
 * and Cash of the current month.
 */
#include "turn/storage_steps.h"

#include <stdexcept>

#include "numeric/decimal.h"
#include "numeric/number_format.h"
#include "state/game_state.h"
#include "turn/message_queues.h"
#include "turn/repossession.h"

namespace gusherton {

TaggedNumber CalculateFreeStorage(const GameState& game, int month) {
    if (month < 0 || month > kLastMonth) throw std::out_of_range("free storage asked for a month outside 0..120");
    TaggedNumber free =
        TaggedNumber(Decimal::FromInt64(game.StorageUnits[month])) * TaggedNumber::FromInt32(kGallonsPerStorageUnit);
    for (int code = ProductCode::Lubricants; code <= ProductCode::Kerosene; ++code) {
        free -= game.Product(month, code).InStock;
    }
    free -= game.CrudeInStock[month];
    return free;
}

void SetFreeStorage(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    game.StorageAvailable[m] = CalculateFreeStorage(game, m);
}

void SettleRentDebt(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    game.RentDebt[m] = game.RentDebt[m - 1];
    game.RentOverdueMonths[m] = game.RentOverdueMonths[m - 1];
    // Uses >=, so a debt of 0 counts as paid and the overdue count goes back to 0 each turn
    // without a debt.
    if (game.Cash[m] >= game.RentDebt[m]) {
        game.Cash[m] = game.Cash[m] - game.RentDebt[m];
        game.RentDebt[m] = 0;
        game.RentOverdueMonths[m] = 0;
        return;
    }
    game.RentDebt[m] = game.RentDebt[m] - game.Cash[m];
    game.Cash[m] = 0;
    game.RentOverdueMonths[m] = static_cast<int16_t>(game.RentOverdueMonths[m] + 1);
    // The first unpaid turn only counts; nothing is seized yet.
    if (game.RentOverdueMonths[m] < 2) return;

    // The second unpaid turn in a row: the bank collects the debt.
    game.RentOverdueMonths[m] = 1;
    TaggedNumber owed(game.RentDebt[m]);
    const TaggedNumber leftover = RepossessAssets(game, owed, kRentRepossessionReason);
    if (leftover > 0) {
        // Everything was seized and part of the debt is still owed: it stays owed, and overdue.
        game.Cash[m] = 0;
        game.RentDebt[m] = leftover.ToDouble();
    } else {
        // A leftover of 0 or below means the seizure covered the debt; its size is the surplus.
        // For example, 1,000 owed and a leftover of -500 leave 500 in cash.
        game.Cash[m] = leftover.Abs().ToDouble();
        game.RentDebt[m] = 0;
    }
}

void ChargeOverCapacityRent(GameState& game, TurnContext& /*turn*/) {
    const int m = game.CurrentMonth;
    if (!(game.StorageAvailable[m] < 0)) return;
    const TaggedNumber overCapacity = game.StorageAvailable[m].Abs();
    // With 5,000,000 gallons over capacity, the rent is 5,000,000 x 0.015 = 75,000 dollars.
    const TaggedNumber rent = overCapacity * TaggedNumber(kOverCapacityRentPerGallon);
    if (rent > game.Cash[m]) {
        // Set, not added: a rent debt still owed from the step before is replaced by this one.
        game.RentDebt[m] = (rent - TaggedNumber(game.Cash[m])).ToDouble();
        game.Cash[m] = 0;
    } else {
        game.Cash[m] = (TaggedNumber(game.Cash[m]) - rent).ToDouble();
    }
    AddWarning(game, "You are currently renting storage for " + FormatNumber(overCapacity, "###,##0") +
                         " gallons of crude / products.");
    AddVoiceMessage(game, "You are currently renting storage.");
}

}  // namespace gusherton
