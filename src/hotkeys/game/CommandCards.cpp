/*
 * Joins the cards of every race into one list of pointers, built on the first call and reused
 * afterwards.
 */
#include "CommandCards.h"

#include "Race.h"

const std::vector<const CommandCard *> &CommandCards::all()
{
    static const std::vector<const CommandCard *> cards = [] {
        std::vector<const CommandCard *> list;
        for (const Race &race : Races::all()) {
            for (const CommandCard &card : race.cards)
                list.push_back(&card);
        }
        return list;
    }();
    return cards;
}
