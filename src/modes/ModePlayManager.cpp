/*
 * Pairs each configured mode with its saved stage by id and raises stages on request. InitMode()
 * has to run first: it fills company_ and builds the live modes, which hold a pointer to that
 * member and an index into it. A stage raised through a live mode therefore lands directly in the
 * record that OpenNewModes() saves.
 */
#include "modes/ModePlayManager.h"

#include "core/HelpClone.h"
#include "core/SaveManager.h"
#include "modes/MissionManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"

// Copies the configuration only. The live modes point into the source manager's company_, so a
// copy starts without them and needs its own InitMode().
ModePlayManager::ModePlayManager(const ModePlayManager& o)
    : Component(o), modes(o.modes), saveManager(o.saveManager), missionManager(o.missionManager) {}

void ModePlayManager::InitMode(std::optional<Company> saved) {
    company_ = saved ? std::move(*saved) : Company{};
    for (Handle<ModePlay>& h : modesPlayer_)
        if (h) engine().Destroy(h->gameObject());
    modesPlayer_.clear();
    for (const Handle<ModePlay>& tpl : modes) {
        if (!tpl) continue;
        GameObject* copy = engine().Instantiate(*tpl->gameObject(), transform());
        copy->name = tpl->gameObject()->name;
        auto* live = copy->GetComponent<ModePlay>();
        if (!live) continue;
        size_t index = company_.modePlays.size();
        // A saved record wins over the template's starting stage. With no match, index stays one
        // past the end, which is the signal below to append.
        for (size_t i = 0; i < company_.modePlays.size(); ++i)
            if (company_.modePlays[i].id == tpl->modeInfo.id) {
                index = i;
                break;
            }
        if (index == company_.modePlays.size()) company_.modePlays.push_back(HelpClone::Clone(tpl->modeInfo));
        live->Init(&company_, index);
        modesPlayer_.emplace_back(live);
    }
}

std::vector<ModePlay*> ModePlayManager::GetModes(ModePlay::ModeType modeType) const {
    std::vector<ModePlay*> out;
    for (const Handle<ModePlay>& m : modesPlayer_)
        if (m && m->modeType == modeType) out.push_back(m.Get());
    return out;
}

ModePlay* ModePlayManager::GetMode(const std::string& id) const {
    for (const Handle<ModePlay>& m : modesPlayer_)
        if (m && m->Id() == id) return m.Get();
    return nullptr;
}

void ModePlayManager::OpenNewModes(const std::vector<ModePlayOpen>& info) {
    for (const ModePlayOpen& e : info) {
        for (const Handle<ModePlay>& m : modesPlayer_) {
            // Stages only go up here: a mode at stage 5 ignores an entry for stage 4, so winning
            // an earlier battle again takes nothing back.
            if (!m || m->Id() != e.idNextOpenMode || m->Stage() >= e.modeStageOpen) continue;
            m->Info().modeStage = e.modeStageOpen;
            CheakMissionComplite(m->Info());
            break;
        }
    }
    if (saveManager) saveManager->Save(SaveManager::TypeSave::Company, company_);
}

void ModePlayManager::CheakMissionComplite(const ModePlayInfo& modePlayInfo) {
    // OpenNewModes() calls this only after an actual raise, so a repeated win does not count the
    // same opening twice.
    if (modePlayInfo.modeStage != ModePlay::ModeStage::OpenEazy) return;
    if (missionManager) {
        missionManager->AddProgress(1, modePlayInfo.id);
        return;
    }
    if (!warnedNoMissions_)
        Log::Warning("ModePlayManager: no mission manager to count the opening of " + modePlayInfo.id);
    warnedNoMissions_ = true;
}
