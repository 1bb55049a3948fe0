#pragma once

#include <string>

namespace Ostrand::Platform
{
class Engine;
}

namespace Ostrand::App
{

// The run's one summary line: "summary: state=<game state> uid=<account id> frames=<n> time=<game
// seconds> props=<id>:<amount>,... milestones=<id>,... power=<fight power text> ... board=<equipped
// level of Weapon/Shield/Necklace/Ring> skills=<equipped skills>/<sum of skill levels>
// gear=<equipped weapon's level>/<equipped armor's level> played=<move>:<count>,... bought=<shop id>:<count>,...
// digest=<hex>" (played: the headless player's moves, as HeadlessPlayer::Played gives them; bought:
// the offers granted in this run). The screens' own fields follow: relics=<owned relics>. The
// the offers granted in this run). guides_done=<id>,... lists the tutorials the record has finished. The
// state is the game state machine's (or, before the game started, the hot update's as
// "patch/<state>"; "None" before either runs). The digest folds the battle's state hash and the
// record's saved text (its times taken relative to the login's server time) into 16 hex digits, so
// two runs of one seed compare whole.
// Screens' fields: pets=<pets in slots>/<level sum of the owned pets>.
// leader=<id>:<level>: the leader in use and its level.
// research=, mastery=, book=: the level sums of the researches, mastery nodes and book rows.
// dungeons=<gem>/<coin>/<relic>/<trait wave>: the dungeon levels reached; rerolls=<trait rerolls drawn>.
// idle=<gold>/<items>: the idle reward claimed through its window in this run.
std::string RunSummary(const Platform::Engine& engine, const std::string& played);

}  // namespace Ostrand::App
