/*
 * Checks the built-in string table and the translation layer over it: each key appears once with
 * non-empty built-in text, a translation set replaces the previous one whole and falls back key by
 * key to the built-in text, and placeholders are filled. The translation set persists across
 * calls, so each test that installs one clears it again with an empty set before it ends.
 */
#include "resources/ResourceStrings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ResourceStrings, KeysAreUniqueAndTextsPresent) {
    std::set<std::string> keys;
    for (int i = 0; i < res::Count(); ++i) {
        const auto& e = res::Table()[i];
        EXPECT_TRUE(keys.insert(e.key).second) << "duplicate key " << e.key;
        EXPECT_FALSE(std::string(e.russian).empty()) << e.key;
    }
}

TEST(ResourceStrings, TranslationReplacesAndFallsBackToBuiltIn) {
    res::SetTranslations({{"TraceEnd", "END OF CALCULATION"}});
    EXPECT_EQ(res::Get(res::Str::TraceEnd), "END OF CALCULATION");
    EXPECT_EQ(res::Get(res::Str::TraceBegin), "НАЧАЛО РАСЧЁТА");

    // A later language replaces the whole set, it does not add to it.
    res::SetTranslations({{"TraceBegin", "BEGIN"}});
    EXPECT_EQ(res::Get(res::Str::TraceEnd), "КОНЕЦ РАСЧЁТА");
    EXPECT_EQ(res::Get(res::Str::TraceBegin), "BEGIN");

    res::SetTranslations({});
    EXPECT_EQ(res::Get(res::Str::TraceBegin), "НАЧАЛО РАСЧЁТА");
}

TEST(ResourceStrings, PlaceholdersAreFilledInOnePass) {
    // %1 appears twice and its argument itself contains %2. Filling in one pass means the inserted
    // «%2» is not replaced again, and the lone % of 100% is left as text.
    res::SetTranslations({{"DeleteLineQuestion", "Delete %1 (%2, %1)? 100%"}});
    EXPECT_EQ(res::Get(res::Str::DeleteLineQuestion, {"«%2»", "x"}), "Delete «%2» (x, «%2»)? 100%");
    // A placeholder without its argument stays visible rather than vanishing.
    EXPECT_EQ(res::Get(res::Str::DeleteLineQuestion, {"a"}), "Delete a (%2, a)? 100%");
    res::SetTranslations({});
}

} // namespace
