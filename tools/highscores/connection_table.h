// The stand-in high-score server's open connections, as far as their slots go: which one to close when
// every slot is taken and another connection comes.
//
// A connection is at one of three stages: it has sent nothing yet, its head has begun, or it has been
// answered and only has yet to close. Room is made by closing the first there is of: the connection
// answered longest ago; the one open longest of those that have sent nothing; the one quiet longest
// (its last bytes the longest ago) of those whose head has begun. Connections that send nothing, however
// many and however often opened again, so never take the slot of a request under way, and a client that
// keeps sending is closed only once every other connection has sent something more lately than it.
// Times are the order in which things happened here, so no clock is read.
#pragma once

#include <QHash>
#include <QtGlobal>
#include <array>
#include <map>
#include <optional>

namespace gusherton::scoreserver {

class ConnectionTable {
public:
    using Id = quint64;
    enum class Stage { NothingSent, HeadBegun, Answered };
    struct Choice {
        Id Connection = 0;
        Stage At = Stage::NothingSent;
    };

    // `slotCount`: the connections open at once, at least 1.
    explicit ConnectionTable(int slotCount) : slots_(slotCount) {}

    int Open() const { return static_cast<int>(stages_.size()); }
    bool Full() const { return Open() >= slots_; }

    // A new connection, which has sent nothing yet; its id is used by no other.
    Id Add();
    // Bytes of its head have come. Nothing for an answered connection.
    void Heard(Id id);
    // Its reply has left whole: it only has yet to close.
    void Answered(Id id);
    // Gone; nothing when it has gone already.
    void Remove(Id id);

    // The connection to close so that a new one finds a slot; nullopt while a slot is free.
    std::optional<Choice> RoomMaker() const;

private:
    struct Place {
        Stage At;
        quint64 Since;  // when it came to this stage, or last sent bytes of its head
    };
    void MoveTo(Id id, Stage stage);
    std::map<quint64, Id>& Queue(Stage stage) { return queues_[static_cast<std::size_t>(stage)]; }

    int slots_;
    Id lastId_ = 0;
    quint64 lastEvent_ = 0;
    QHash<Id, Place> stages_;
    // Each stage's connections by Since, the earliest first.
    std::array<std::map<quint64, Id>, 3> queues_;
};

}  // namespace gusherton::scoreserver
