/*
 * Turns what happens at the table into the path of a sound file and plays it as an effect. Cards,
 * actions and wins are first reduced to a line name; playGameSound then joins it with the current
 * language and the player's sex through soundPath. The path and name helpers are static and keep
 * no state, so they can be used without playing anything. Emoji sounds take a path of their own,
 * without player or language.
 */
#include "phz/round/controller/PHZSoundController.h"

#include <map>

#include "core/Global.h"
#include "core/manager/AudioManager.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/constant/PHZResIndex.h"
#include "phz/round/controller/PHZSetController.h"
#include "phz/round/model/PHZPlayerData.h"
#include "phz/rules/PHZEnums.h"

namespace phz {
namespace {

namespace D = enums::DECISION_TYPE;
namespace H = enums::HUSUBTYPE;

// Several decision types share a line: three lead to SaoChuan and three to KaiDuo. A type that is
// not in this table stays silent.
const std::map<int, const char*> kActionSound = {{D::EAT, "Chi"},
                                                 {D::BUMP, "Peng"},
                                                 {D::SWEEP, "Sao"},
                                                 {D::SWEEP_PASS, "GuoSao"},
                                                 {D::SWEEP_ALL_D, "SaoChuan"},
                                                 {D::SWEEP_ALL_H, "SaoChuan"},
                                                 {D::LCARDSTODES, "SaoChuan"},
                                                 {D::OPEN_GEST_H, "KaiDuo"},
                                                 {D::OPEN_GEST_D_F, "KaiDuo"},
                                                 {D::OPEN_GEST_D_B, "KaiDuo"}};

// Any value but CN_SOUNT selects the dialect folder, so an unknown language still gives a path.
const char* languageDir(int language) {
    return language == PHZSetController::CN_SOUNT ? resIndex::AUDIO_MANDARIN_DIR : resIndex::AUDIO_DIALECT_DIR;
}

// Sex 0 is a man's voice, 1 and 2 a woman's; any other sex speaks with the man's.
const char* sexPattern(int sex) {
    return sex == 1 || sex == 2 ? "/F_%s.mp3" : "/M_%s.mp3";
}

// The language is read anew for each line, so a changed setting is heard from the next line on.
// The dialect is used while there is no settings controller.
int currentLanguage() {
    PHZNamespace* ns = PHZNamespace::find();
    return ns && ns->setCtl ? ns->setCtl->getSoundType() : PHZSetController::DIALECT_SOUNT;
}

}  // namespace

std::optional<std::string> PHZSoundController::soundPath(const PHZPlayerData* player, const std::string& name,
                                                         int language) {
    if (!player || name.empty()) return std::nullopt;
    std::string file = sexPattern(player->getSex());
    // Both patterns contain the two characters that are replaced here, so the search cannot fail;
    // a new pattern must contain them too. Sex 1 with the name "Peng" gives "/F_Peng.mp3", which
    // is then put behind the language folder.
    file.replace(file.find("%s"), 2, name);
    return languageDir(language) + file;
}

std::optional<std::string> PHZSoundController::actionName(int decisionType) {
    auto it = kActionSound.find(decisionType);
    if (it == kActionSound.end()) return std::nullopt;
    return it->second;
}

// Unlike actionName this always gives a name: a subtype without its own line is spoken as the
// plain "Hu".
std::string PHZSoundController::huName(int huSubType) {
    switch (huSubType) {
        case H::ZIMO:
            return "ZiMo";
        case H::DIANPAO:
            return "DianPao";
        case H::SLWK:
            return "SLWK";
        case H::TIANHU:
            return "TianHu";
        case H::DIHU:
            return "DiHu";
        default:
            return "Hu";
    }
}

void PHZSoundController::cardSound(const PHZPlayerData* player, int cardVal) const {
    // The card's number is the name of its line, so card 12 in a man's voice ends in "/M_12.mp3".
    playGameSound(player, std::to_string(cardVal));
}

void PHZSoundController::actionSound(const PHZPlayerData* player, int decisionType) const {
    if (const std::optional<std::string> name = actionName(decisionType)) playGameSound(player, *name);
}

void PHZSoundController::huSound(const PHZPlayerData* player, int huSubType) const {
    playGameSound(player, huName(huSubType));
}

void PHZSoundController::effectSound(const PHZPlayerData* player, const std::string& name) const {
    playGameSound(player, name);
}

void PHZSoundController::emojiSound(int emojiId) const {
    const std::string path = resIndex::cardKey(resIndex::AUDIO_EXP, emojiId);
    tryCall([&] { AudioManager::playEffect(path); });
}

void PHZSoundController::playGameSound(const PHZPlayerData* player, const std::string& name) const {
    const std::optional<std::string> path = soundPath(player, name, currentLanguage());
    // Without a path nothing is played and nothing is logged.
    if (path) tryCall([&] { AudioManager::playEffect(*path); });
}

}  // namespace phz
