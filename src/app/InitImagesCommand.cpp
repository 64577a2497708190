/*
 * Registers numbered picture ids with four games, two of which share the grocery prefix and two
 * the miscellaneous one.
 */
#include "app/InitImagesCommand.h"

#include "games/attention/grocerycounter/GroceryCounterManager.h"
#include "games/attention/unique/UniqueManager.h"
#include "games/memory/groceries/GroceriesManager.h"
#include "games/memory/memory/MemoryManager.h"

namespace zintari {

namespace {

// Works for a manager that has a static Instance() and a RegisterImage() taking the id.
template <class RulesManager>
void RegisterImages(const QString& prefix)
{
    // Counts from 1 up to and including AMOUNT, without leading zeros: prefix1, prefix2 and so on.
    for (int number = 1; number <= ImageIDs::AMOUNT; ++number)
        RulesManager::Instance().RegisterImage(prefix + QString::number(number));
}

} // namespace

void InitImagesCommand::Execute()
{
    RegisterImages<GroceriesManager>(ImageIDs::GROCERY_PREFIX);
    RegisterImages<MemoryManager>(ImageIDs::MISC_PREFIX);
    RegisterImages<GroceryCounterManager>(ImageIDs::GROCERY_PREFIX);
    RegisterImages<UniqueManager>(ImageIDs::MISC_PREFIX);
}

} // namespace zintari
