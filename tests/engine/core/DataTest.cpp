/*
 * Builds JSON texts in memory and checks what a Document makes of them: the order and values of an
 * object's members, and the error for malformed input. Objects of several sizes go through the
 * same check, so that the rule for repeated keys holds for small and large ones alike.
 */
#include "engine/core/Data.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::StartsWith;

namespace {

/// The keys of an object, in the file's order, each with its number.
std::vector<std::pair<std::string, std::int64_t>> MembersOf(const Data& object) {
    std::vector<std::pair<std::string, std::int64_t>> members;
    for (const Data::Member& member : object.Members())
        members.emplace_back(member.key, member.value.AsInteger());
    return members;
}

TEST(Document, AKeyGivenTwiceKeepsItsFirstPlaceAndTakesTheLaterValue) {
    for (const int count : {3, 64, 65, 2000}) {
        std::string text = "{";
        std::vector<std::pair<std::string, std::int64_t>> expected;
        // For a count of 3 the text holds k3: 0, k2: 1, k1: 2 and then k2: -1, so k2 must read -1
        // and still stand second.
        for (int member = 0; member < count; ++member) {
            text += fmt::format(R"("k{}": {}, )", count - member, member);
            expected.emplace_back(fmt::format("k{}", count - member), member == 1 ? -1 : member);
        }
        text += fmt::format(R"("k{}": -1, /* a comment */ "last": [{{"k1": 1}}]}})", count - 1);
        // The array has no number of its own; the loop below reads it as 0 to match.
        expected.emplace_back("last", 0);

        const Document document("Test.json", text);
        const std::vector<Data::Member> members = document.Root().Members();
        std::vector<std::pair<std::string, std::int64_t>> read;
        for (const Data::Member& member : members)
            read.emplace_back(member.key, member.value.IsArray() ? 0 : member.value.AsInteger());
        EXPECT_EQ(read, expected) << count;
        // The inner k1 belongs to another object, so it must not be taken for a repeat of the
        // outer one.
        EXPECT_EQ(MembersOf(members.back().value.Items().at(0)), (decltype(read){{"k1", 1}})) << count;
    }
}

TEST(Document, RefusesWhatIsNotOneJsonValue) {
    for (const char* text : {"", R"({"a": 1)", R"({"a": 1}})", "[1, 2] 3", R"({"a" 1})"})
        EXPECT_THAT([&] { Document("Test.json", text); },
                    testing::ThrowsMessage<ContentError>(StartsWith("Test.json: parse error at line 1")))
            << text;
}

} // namespace
