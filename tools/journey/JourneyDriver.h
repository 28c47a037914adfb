#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "journey/RoomNumberFile.h"
#include "journey/play/FramePacer.h"
#include "journey/play/TablePlayer.h"
#include "journey/touch/ScreenTouches.h"

namespace eng {
class Director;
class Node;
}  // namespace eng

namespace journey {

// Walks the client's whole road as a player would, by touches on the real widgets, while the
// client runs against a server that hosts private rooms with robot seats: from the start screen
// through the login into the gold lobby, the announcement board closed, the private-room lobby,
// a one-round room made on the set-rules panel, the waiting room filled, ready, the round played
// to its result, the room's final result, and back to the lobby. Pictures of the way are written
// into `pictures` as it goes, and each is checked for texts and buttons over each other. Time is the director's virtual
// clock: each frame steps 1/60 s once the pacer lets it run, so the run takes as long as the machine needs and goes the
// same way. Main thread only.
//
// Two drivers in two processes play one room against each other: the host makes a room for two
// seats and publishes its number in a file, the guest reads it there and joins the room by
// typing the number on the join keypad. Both skip the mall on their way.
class JourneyDriver {
public:
    enum class Seat { Alone, Host, Guest };
    struct Road {
        Seat seat;
        std::filesystem::path roomFile;  // the host writes the room's number there, the guest reads it
    };
    struct Step {
        std::string name;  // what is waited for, as a report names it
        double budget;     // virtual seconds it may take
        std::function<bool()> reached;
        std::function<void()> then;  // the touches once it is reached
    };

    JourneyDriver(eng::Director& director, std::filesystem::path pictures, Road road = {Seat::Alone, {}});

    // Before the application starts on the current director: the edition the road is walked in, the
    // shipped one with the gold lobby first and the private-room lobby beside it (the shipped
    // lobby kind is a single gold lobby, which has no way into private rooms).
    static void chooseEdition();

    // Runs every step in turn; false when one was not reached in its budget (failure() names it).
    bool run();
    const std::string& failure() const { return failure_; }
    // The pictures written so far, in order.
    const std::vector<std::filesystem::path>& pictures() const { return shot_; }
    // What the overlap check found on the pictures, one line per fault naming its picture.
    const std::vector<std::string>& overlaps() const { return overlaps_; }
    // The virtual seconds run so far.
    double clock() const { return clock_; }

private:
    std::vector<Step> steps();
    std::vector<Step> lobbySteps();
    std::vector<Step> mallSteps();
    std::vector<Step> createSteps();
    std::vector<Step> joinSteps();
    std::vector<Step> tableSteps();
    bool waitFor(const Step& step);
    double otherPlayerBudget(double alone) const;
    void frame();
    // Frames for `seconds` of virtual time, playing on at the table meanwhile.
    // Confirms the register dialog and closes the binding and activity pop-ups of a first login.
    void answerLoginPopUps();
    void settle(double seconds);
    void shoot(const std::string& name);
    void tap(eng::Node* node, const std::string& what);

    bool tableReady() const;
    bool roomSeatsFull() const;

    eng::Director& director_;
    std::filesystem::path folder_;
    Road road_;
    RoomNumberFile roomFile_;
    ScreenTouches screen_;
    FramePacer pacer_;
    // Listens from the start, so it knows the hand of the deal; plays once the table is up.
    TablePlayer player_;
    bool playing_ = false;
    std::vector<std::filesystem::path> shot_;
    std::vector<std::string> overlaps_;
    std::string failure_;
    double clock_ = 0;
    bool decisionShot_ = false;
};

}  // namespace journey
