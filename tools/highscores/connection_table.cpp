#include "highscores/connection_table.h"

namespace gusherton::scoreserver {

ConnectionTable::Id ConnectionTable::Add() {
    const Id id = ++lastId_;
    const quint64 now = ++lastEvent_;
    stages_.insert(id, Place{Stage::NothingSent, now});
    Queue(Stage::NothingSent).emplace(now, id);
    return id;
}

void ConnectionTable::Heard(Id id) {
    const auto place = stages_.constFind(id);
    if (place == stages_.cend() || place->At == Stage::Answered) return;
    MoveTo(id, Stage::HeadBegun);
}

void ConnectionTable::Answered(Id id) {
    if (stages_.contains(id)) MoveTo(id, Stage::Answered);
}

void ConnectionTable::Remove(Id id) {
    const auto place = stages_.constFind(id);
    if (place == stages_.cend()) return;
    Queue(place->At).erase(place->Since);
    stages_.erase(place);
}

std::optional<ConnectionTable::Choice> ConnectionTable::RoomMaker() const {
    if (!Full()) return std::nullopt;
    // The answered first, then those that sent nothing, then the heads begun.
    for (const Stage stage : {Stage::Answered, Stage::NothingSent, Stage::HeadBegun}) {
        const std::map<quint64, Id>& queue = queues_[static_cast<std::size_t>(stage)];
        if (!queue.empty()) return Choice{queue.begin()->second, stage};
    }
    return std::nullopt;
}

// Takes the connection out of its stage's queue and puts it at the end of `stage`'s.
void ConnectionTable::MoveTo(Id id, Stage stage) {
    Place& place = stages_[id];
    Queue(place.At).erase(place.Since);
    place = Place{stage, ++lastEvent_};
    Queue(stage).emplace(place.Since, id);
}

}  // namespace gusherton::scoreserver
