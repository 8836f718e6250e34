/*
 * Gives currency tests an effector whose parts are wired by hand and counts the particles it
 * reports as absorbed. Tests start plays on it, then read back the particles in flight and the
 * number of arrivals.
 */
#pragma once

#include "animation/currency/currency_effector.h"
#include "kit_fixture.h"

// An effector that spreads from (600, 600) and absorbs at (200, 2000). Its pool is still empty.
class CurrencyTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        fx = root->AddChild("fx").AddComponent<Varnolt::UI::CurrencyEffector>();
        // Run for a new coin, this points the particle at the transform, image and group of its
        // own object.
        fx->_particleOrigin = {"coin", [](engine::GameObject& coin) {
                                   auto& particle = coin.AddComponent<Varnolt::UI::CurrencyParticle>();
                                   particle._rectTransform = coin.GetTransform();
                                   particle._icon = coin.AddComponent<engine::Image>();
                                   particle._group = coin.AddComponent<engine::CanvasGroup>();
                               }};
        fx->_spread_CenterPoint = Box(*root, {550, 550, 100, 100}).GetTransform();
        fx->_absorb_CenterPoint = Box(*root, {150, 1950, 100, 100}).GetTransform();
        fx->OnAbsorbParticle().Add(*fx, [this] { ++arrivals; });
    }

    std::vector<Varnolt::UI::CurrencyParticle*> InPlay() const {
        std::vector<Varnolt::UI::CurrencyParticle*> used;
        for (const auto& particle : fx->_particleList) {
            // A destroyed particle leaves an empty reference in the pool, so the entry is tested
            // before it is asked.
            if (particle && particle->IsUsed()) used.push_back(particle.Get());
        }
        return used;
    }

    engine::Ref<Varnolt::UI::CurrencyEffector> fx;
    int arrivals = 0;
};
