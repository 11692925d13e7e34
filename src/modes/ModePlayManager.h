#pragma once
// Owns the game modes and the player's progress through them (the Company file): merges the
// configured modes with the saved stages at start-up and raises stages when a battle or run is won.
#include <optional>
#include <vector>

#include "core/Company.h"
#include "modes/ModePlay.h"
#include "platform/Component.h"

class MissionManager;
class SaveManager;

class ModePlayManager : public Component {
    NW_COMPONENT(ModePlayManager)
public:
    // The mode templates, in display order.
    std::vector<Handle<ModePlay>> modes;
    Handle<SaveManager> saveManager;
    // Where a mode reaching OpenEazy counts its Unique mission.
    Handle<MissionManager> missionManager;

    ModePlayManager() = default;
    ModePlayManager(const ModePlayManager& o);

    bool WantsUpdate() const override { return false; }

    // Builds one live mode per template, sharing the saved record with the same id (a copy of the
    // template's record is appended when there is none). Writes nothing.
    void InitMode(std::optional<Company> saved);
    std::vector<ModePlay*> GetModes(ModePlay::ModeType modeType) const;
    // The live mode of that id, or nothing.
    ModePlay* GetMode(const std::string& id) const;
    // Raises each named mode whose stage is below the entry's, then writes the Company file,
    // whether or not anything changed.
    void OpenNewModes(const std::vector<ModePlayOpen>& info);
    void CheakMissionComplite(const ModePlayInfo& modePlayInfo);

    const Company& company() const { return company_; }
    const std::vector<Handle<ModePlay>>& modesPlayer() const { return modesPlayer_; }

private:
    Company company_;
    std::vector<Handle<ModePlay>> modesPlayer_;
    bool warnedNoMissions_ = false;
};
