#pragma once
// A game mode the player can start from the mode-selection screen: a campaign battle
// (ModePlayFast) or a dungeon run (ModePlayDange), each playable at up to three difficulties with
// their own enemy level, reward and modes to unlock. Its progress is one number, the stage of its
// saved record, which the mode shares with the manager's Company record.
#include <string>
#include <vector>

#include "core/Company.h"
#include "core/ModePlayInfo.h"
#include "core/ModePlayOpen.h"
#include "items/ItemRef.h"
#include "items/Reward.h"
#include "platform/Component.h"

enum class LevelComplexity { Eazy = 0, Medium = 1, Hard = 2 };
inline constexpr int kLevelComplexityCount = 3;

// One difficulty of a mode.
struct ModePlayParam {
    // The stages to set when this difficulty is won.
    std::vector<ModePlayOpen> nextOpenModes;
    Handle<Talvenor::Reward> reward;
    int levelEnemy = 0;
};

// One enemy group of a campaign battle: how many ships and the pool they are drawn from (an
// EnemyList of the battle layer, held as a plain component here; the start of the battle hands
// it on as the battle record's group).
struct ModeEnemyGroup {
    int count = 0;
    Handle<Component> enemyPrefabs;
};

struct ModePlayParamFast : ModePlayParam {
    std::vector<ModeEnemyGroup> enemes;
};

class ModePlay : public Component {
    NW_COMPONENT(ModePlay)
public:
    enum class ModeType { Company_1 = 0, Company_2 = 1, Dange = 2 };
    using ModeStage = ModePlayInfo::ModeStage;

    ModeType modeType = ModeType::Company_1;
    // On a template: the mode's id and starting stage. A live mode reads and writes the record
    // it shares with the Company record instead (Info()).
    ModePlayInfo modeInfo;
    std::string nameMode;
    std::string descriptionMode;

    bool WantsUpdate() const override { return false; }

    // The live mode's record: the entry `index` of the company's list (the list only grows, so
    // the index stays valid), or the template's own record.
    void Init(Company* company, size_t index);
    ModePlayInfo& Info();
    const ModePlayInfo& Info() const;
    ModeStage Stage() const { return Info().modeStage; }
    const std::string& Id() const { return modeInfo.id; }

    // modeInfo.id from the template's name, the two text ids from it.
    void InitId();

    virtual std::vector<ItemRef> GetPrevieReward(int levelComplexity);
    virtual std::vector<ModePlayOpen>* GetNextOpenMode(int levelComplexity);
    virtual std::vector<ModePlayOpen> GetNextOpenModeAll();
    // The ids of the modes each difficulty unlocks, from their configured references.
    virtual void InitIdModePlayOpen();
    // The difficulty's settings, or nothing for an index out of range or the base kind.
    virtual ModePlayParam* Param(int levelComplexity) { return nullptr; }

    // Difficulties open at the current stage (stage / 2) and completion marks ((stage - 1) / 2
    // from stage 3 on).
    static int OpenComplexities(ModeStage stage);
    static int CompliteMarks(ModeStage stage);

private:
    Company* company_ = nullptr;
    size_t index_ = 0;
};

class ModePlayDange : public ModePlay {
    NW_COMPONENT(ModePlayDange)
public:
    std::vector<ModePlayParam> modePlayParams = std::vector<ModePlayParam>(kLevelComplexityCount);
    // The star-map layout of each difficulty, by id.
    std::vector<std::string> structureDanges = std::vector<std::string>(kLevelComplexityCount);

    ModePlayParam* Param(int levelComplexity) override;
};

class ModePlayFast : public ModePlay {
    NW_COMPONENT(ModePlayFast)
public:
    std::vector<ModePlayParamFast> modePlayParams = std::vector<ModePlayParamFast>(kLevelComplexityCount);
    // Battle scenes the mode may load, by scene name.
    std::vector<std::string> idsBattleScene;

    ModePlayParam* Param(int levelComplexity) override;
    // A uniformly chosen entry of idsBattleScene; empty when there is none.
    std::string GetRandomSceneBattle();
};
