// Attacks on the shop: the attack timer's tick.
#include "game.h"

#include "messages.h"
#include "money.h"

#include <array>

namespace kuflomat {
namespace {

struct Attack {
    int roll;
    const char* text;
    const char* guardsText;  // null when the guards do not stop it
    int popularity;
    double playerCash;
    double rivalCash;
};

constexpr std::array<Attack, 6> kAttacks = {{
    {1, kAttack1, kGuardsStopAttack1, -3, 0, -1200},
    {2, kAttack2, kGuardsStopAttack2, -7, 0, -2000},
    {3, kAttack3, nullptr, -10, 0, -2000},
    {4, kAttack4, nullptr, -10, 0, -2000},
    {5, kAttack5, nullptr, -5, -500, -3000},
    {6, kAttack6, kGuardsStopAttack6, -1, -500, -1500},
}};

const Attack* attackFor(int roll)
{
    for (const Attack& attack : kAttacks)
        if (attack.roll == roll)
            return &attack;
    return nullptr;  // rolls 7 to 10: a quiet tick
}

}  // namespace

void Game::Timer3Timer()
{
    handlerEntry([&] {
        // The roll is drawn on every tick, also before the attacks begin.
        main.attackRoll = Roll(10) + 1;
        // The enabled "Sztuczki" button is the gate; the attack and the guards' test are
        // settled before any box opens.
        if (main.tricksEnabled) {
            if (const Attack* attack = attackFor(main.attackRoll)) {
                if (attack->guardsText != nullptr && main.security != 0) {
                    message(attack->guardsText);
                } else {
                    message(attack->text);
                    main.fame.add(attack->popularity);
                    if (attack->playerCash != 0)
                        main.cash.step(attack->playerCash);
                    przeciwnik.rivalCash.step(attack->rivalCash);
                }
            }
        }
        // Refreshed on every tick, attack or not.
        ShowCash();
    });
}

}  // namespace kuflomat
