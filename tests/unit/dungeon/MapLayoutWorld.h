#pragma once
// A run world with a star map layout built in code: cells of 100 x 60, a hidden group of star
// templates and a boss star, on a seeded random, so map tests can place, open and complete stars
// the way the real layouts do.
#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/RunWorld.h"
#include "dungeon/StructureDange.h"
#include "platform/ui/RectTransform.h"

class MapLayoutWorld : public RunWorld {
protected:
    // The layout `id` with `cells` empty cells; it stays asleep until FinishLayout, so templates
    // and counters can be set first.
    StructureDange* BeginLayout(const std::string& id, int cells, uint64_t seed) {
        engine->random.Seed(seed);
        GameObject* go = engine->CreateObject(id);
        go->SetActive(false);
        auto* layout = go->AddComponent<StructureDange>();
        layout->idStructure = id;
        for (int i = 0; i < cells; ++i) {
            GameObject* cellGo = engine->CreateObject("Cell", go->transform());
            auto* area = cellGo->AddComponent<RectTransform>();
            area->sizeDelta = {100, 60};
            auto* cell = cellGo->AddComponent<CellInMap>();
            cell->container = area;
            layout->containers.emplace_back(cell);
        }
        templates_ = engine->CreateObject("Templates", go->transform());
        templates_->SetActive(false);
        return layout;
    }

    // A star template of kind T in the hidden templates group of the layout begun last.
    template <class T>
    T* AddTemplate(const char* name) {
        GameObject* go = engine->CreateObject(name, templates_->transform());
        go->AddComponent<RectTransform>();
        return go->AddComponent<T>();
    }

    // Adds the boss star, hands the stars to the run and wakes the layout.
    StructureDange* FinishLayout(StructureDange* layout) {
        layout->finishStar = engine->CreateObject("Boss", layout->transform())->AddComponent<StarInMapBattle>();
        layout->run = run;
        layout->ShareStarsWithRun();
        layout->gameObject()->SetActive(true);
        return layout;
    }

    // The layout's placed, open stars of kind T, in cell order.
    template <class T = StarInMap>
    static std::vector<T*> OpenStars(StructureDange& layout) {
        std::vector<T*> out;
        for (const Handle<CellInMap>& c : layout.containers)
            for (Transform* t : c->container->transform()->Children())
                if (auto* s = t->gameObject()->GetComponent<T>())
                    if (!t->gameObject()->IsDestroyQueued() && s->Info().typeStatus == StarInfo::TypeStatusStar::Open)
                        out.push_back(s);
        return out;
    }

private:
    GameObject* templates_ = nullptr;
};
