#include "state/NewGame.h"

#include "services/MessageBox.h"
#include "state/GameState.h"
#include "state/StartingCountries.h"

namespace state {

bool StartNewGame(GameState& game, const QString& typedName, services::MessageBox& box) {
    if (!box.ask(QStringLiteral("今までの記録が消えます") + game.NewLine +
                     QStringLiteral("よろしいですか？"),
                 services::MsgIcon::Question, services::MsgDefault::First))
        return false;
    SetUpNewGame(game, typedName);
    return true;
}

void SetUpNewGame(GameState& game, const QString& typedName) {
    for (size_t slot = 0; slot < StartingCountries.size(); ++slot) {
        const StartingCountry& row = StartingCountries[slot];
        Country& c = game.CountryTable[slot];
        c.name = QString::fromUtf16(row.name);
        c.hp = row.hp;
        c.wp = row.wp;
        c.ofe = row.ofe;
        c.def = row.def;
        c.qui = row.qui;
        c.gold = row.gold;
        c.heisi = row.heisi;
        // win is left alone: a new game only ever starts from a fresh run.
    }
    // A name of blanks is still a name.
    if (!typedName.isEmpty())
        game.CountryTable[0].name = typedName;

    game.Inventory[1] = {kLifeGuardKey, 5};
    game.Inventory[2] = {kBombKey, 5};

    game.MessageSpeed = 100;
    game.OpponentIndex = 0;
    game.DayCount = 0;
}

} // namespace state
