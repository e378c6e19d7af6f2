// The lines of a network come back in the order the network holds them, also
// when the document already has their sections in another order (a network
// file opened over the settings of another network).

#include "settings/NetworkSections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using calc::LineKind;

std::vector<int> Ids(const settings::StoredNetwork& n) {
    std::vector<int> ids;
    for (const calc::NetworkLine& line : n.lines)
        ids.push_back(line.id);
    return ids;
}

settings::StoredNetwork Network(const std::vector<int>& ids) {
    settings::StoredNetwork n;
    for (const int id : ids)
        n.lines.push_back({id,
                           "Линия " + std::to_string(id),
                           id == 1 ? LineKind::Trunk : LineKind::Branches,
                           {},
                           {},
                           0});
    n.trunkSelected = 1;
    n.branchSelected = ids.back() == 1 ? ids.front() : ids.back();
    return n;
}

TEST(NetworkOrder, LinesComeBackInTheNetworksOrder) {
    const calc::NumberFormat fmt;
    ini::Document doc = ini::Document::Parse("");
    settings::WriteNetwork(doc, Network({1, 2, 3}), fmt);
    ASSERT_EQ(Ids(settings::ReadNetwork(doc, ".")), (std::vector<int>{1, 2, 3}));

    const std::vector<std::vector<int>> orders = {{3, 1, 2}, {2, 3, 1}, {3, 2}, {4, 1, 3}};
    for (const auto& order : orders) {
        settings::WriteNetwork(doc, Network(order), fmt);
        EXPECT_EQ(Ids(settings::ReadNetwork(doc, ".")), order);
    }
}

TEST(NetworkOrder, KeysAddedByHandStayWhileTheOrderHolds) {
    const calc::NumberFormat fmt;
    ini::Document doc = ini::Document::Parse("[LINE_1]\nNote=by hand\n[LINE_2]\n");
    settings::WriteNetwork(doc, Network({1, 2}), fmt);
    EXPECT_EQ(doc.ReadString("LINE_1", "Note", ""), "by hand");
}

} // namespace
