#include "battle_ui/DamageNumbers.h"

#include <cmath>

#include "battle/HpSystem.h"
#include "battle_ui/DamageText.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"

DamageText* DamageNumbers::Show(HpSystem& target, float damage, bool isCrit, Weapon::DamageType damageType) {
    if (target.gameObject()->CompareTag("Player")) return nullptr;
    DamageText* tpl = damageText.Get();
    RectTransform* parent = layer.Get();
    if (!tpl || !parent) {
        Log::Warning("DamageNumbers: no number template or layer");
        return nullptr;
    }
    DamageText* number = engine().Instantiate(*tpl, parent->transform());
    if (!number) return nullptr;
    number->gameObject()->SetActive(true);
    number->worldPosition = target.transform()->GetPosition();
    number->ShowText(damage, isCrit, damageType);
    ++shownCount_;
    if (std::isfinite(damage)) bookedSum_ += static_cast<long long>(std::floor(static_cast<double>(damage)));
    return number;
}

DamageNumbers* DamageNumbers::Build(Engine& engine, RectTransform* canvas) {
    RectTransform* root = RectTransform::Create(engine, "DamageNumbers", canvas);
    root->Stretch();
    auto* numbers = root->gameObject()->AddComponent<DamageNumbers>();
    numbers->layer = root;
    numbers->damageText = DamageText::BuildTemplate(engine);
    // One number per hit, gone a moment later: they are reused rather than made and freed.
    // Enough are made now for a heavy volley, so that a fight's first one does not make its own.
    if (DamageText* tpl = numbers->damageText.Get()) {
        engine.PoolCopiesOf(*tpl->gameObject());
        engine.PrewarmPool(*tpl->gameObject(), 64);
    }
    return numbers;
}
