/*
 * Gives a mode its record, its per-difficulty settings and its stage arithmetic. What depends on
 * the difficulty goes through the virtual Param(), so the base code serves both kinds and an index
 * out of range gives an empty result. Init() has to run before a live mode's stage is read or
 * raised, because until then Info() falls back to the mode's own modeInfo.
 */
#include "modes/ModePlay.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

void ModePlay::Init(Company* company, size_t index) {
    company_ = company;
    index_ = index;
    InitIdModePlayOpen();
}

// The entry is looked up by index on each call, because appending another mode's record can move
// the vector's storage; do not keep the returned reference across such an append.
ModePlayInfo& ModePlay::Info() {
    if (company_ && index_ < company_->modePlays.size()) return company_->modePlays[index_];
    return modeInfo;
}

const ModePlayInfo& ModePlay::Info() const {
    if (company_ && index_ < company_->modePlays.size()) return company_->modePlays[index_];
    return modeInfo;
}

void ModePlay::InitId() {
    if (gameObject()) modeInfo.id = gameObject()->name;
    nameMode = "id_" + modeInfo.id + "_name";
    descriptionMode = "id_" + modeInfo.id + "_description";
}

std::vector<ItemRef> ModePlay::GetPrevieReward(int levelComplexity) {
    ModePlayParam* p = Param(levelComplexity);
    if (!p || !p->reward) return {};
    return p->reward->GetPrevieReward();
}

std::vector<ModePlayOpen>* ModePlay::GetNextOpenMode(int levelComplexity) {
    ModePlayParam* p = Param(levelComplexity);
    return p ? &p->nextOpenModes : nullptr;
}

std::vector<ModePlayOpen> ModePlay::GetNextOpenModeAll() {
    std::vector<ModePlayOpen> all;
    for (int d = 0; d < kLevelComplexityCount; ++d)
        if (ModePlayParam* p = Param(d)) all.insert(all.end(), p->nextOpenModes.begin(), p->nextOpenModes.end());
    return all;
}

// Only entries with a modePlay reference are rewritten; an id given without one stays as it was
// loaded.
void ModePlay::InitIdModePlayOpen() {
    for (int d = 0; d < kLevelComplexityCount; ++d)
        if (ModePlayParam* p = Param(d))
            for (ModePlayOpen& open : p->nextOpenModes)
                if (auto* target = dynamic_cast<ModePlay*>(open.modePlay.Get())) open.idNextOpenMode = target->Id();
}

int ModePlay::OpenComplexities(ModeStage stage) {
    return static_cast<int>(stage) / 2;
}

// Stage 3 gives 1, stage 4 still 1, stage 5 gives 2 and stage 7 gives 3.
int ModePlay::CompliteMarks(ModeStage stage) {
    const int s = static_cast<int>(stage);
    return s >= 3 ? (s - 1) / 2 : 0;
}

ModePlayParam* ModePlayDange::Param(int levelComplexity) {
    if (levelComplexity < 0 || levelComplexity >= static_cast<int>(modePlayParams.size())) return nullptr;
    return &modePlayParams[levelComplexity];
}

ModePlayParam* ModePlayFast::Param(int levelComplexity) {
    if (levelComplexity < 0 || levelComplexity >= static_cast<int>(modePlayParams.size())) return nullptr;
    return &modePlayParams[levelComplexity];
}

std::string ModePlayFast::GetRandomSceneBattle() {
    if (idsBattleScene.empty()) return {};
    return idsBattleScene[engine().random.Range(0, static_cast<int>(idsBattleScene.size()))];
}
