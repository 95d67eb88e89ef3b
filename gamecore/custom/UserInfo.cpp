/*
 * Keeps a player's ranked scores, counters and review flag in memory and in the Disk store.
 * FromDisk takes the records from one JSON text and the other values from keys of their own.
 * AddPlayRecord ranks a new score, trims the list, counts the play and stores the result through
 * SaveDisk. The setters write their own key at once; SaveDisk repeats their values in the JSON
 * text, but FromDisk does not read them from there.
 */
#include "gamecore/interface/UserInfo.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "base/interface/Dev.h"
#include "base/interface/Disk.h"
#include "base/interface/Json.h"
#include "base/interface/System.h"
#include "base/interface/Time.h"
#include "platform/interface/JsonNumbers.h"

namespace Kiro::SS::Inner {
namespace {

using Disk = KiroSystem::IO::Disk;
using Token = KiroSystem::Json::Token;

// The readable records of a stored text, in their stored order; why names
// what could not be read, and stays empty when everything could.
std::vector<UserInfo::MyRecord> ReadRecords(const std::string& text, std::string& why) {
    std::vector<UserInfo::MyRecord> records;
    Token root;
    try {
        root = SS::System::Json().ToObject(text);
    } catch (const Exception&) {
        why = "the text is not JSON";
        return records;
    }
    if (!root.is_object()) {
        why = "the text is no JSON object";
        return records;
    }
    const auto list = root.find("MyRecords");
    if (list == root.end() || !list->is_array()) {
        why = list == root.end() ? "it has no \"MyRecords\"" : "\"MyRecords\" is no array";
        return records;
    }
    size_t unreadable = 0;
    for (const Token& entry : *list) {
        std::optional<int32_t> score;
        std::optional<KiroSystem::DateTime> time;
        if (entry.is_object()) {
            if (auto found = entry.find("Score"); found != entry.end()) score = Platform::JsonInt32(*found);
            if (auto found = entry.find("RecordTime"); found != entry.end())
                time = KiroSystem::Json::ReadDateToken(*found);
        }
        // A record needs both values. An entry with a score but no readable time is counted as
        // unreadable, while its neighbours are still returned.
        if (score && time) {
            records.push_back({*score, *time});
        } else {
            ++unreadable;
        }
    }
    if (unreadable != 0)
        why = std::to_string(unreadable) +
              " record(s) without a 32-bit \"Score\" and a readable \"RecordTime\"";
    return records;
}

std::string DamagedKey() {
    const KiroSystem::DateTime now = SS::System::Time().UtcNow();
    // The stamp takes fifteen characters for four-digit years: eight date digits, a T and six time
    // digits. That leaves room for the terminator.
    char stamp[24];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    return std::string(UserInfo::DamagedKeyPrefix) + stamp;
}

}  // namespace

void UserInfo::FromDisk() {
    const std::string text = Disk::GetString(UserInfoName, "");
    if (!text.empty()) {
        std::string why;
        std::vector<MyRecord> stored = ReadRecords(text, why);
        if (!why.empty()) KeepDamagedText(text, why);
        // Records already in memory win over stored ones, so reading again replaces the list only
        // while it is empty. The counters and the flag below are overwritten on each call.
        if (MyRecords.empty()) MyRecords = std::move(stored);
    }
    LinkToReview = Disk::GetBool(ReviewName, false);
    PlayCount = Disk::GetInt(PlayCountName, 0);
    ReviewCount = Disk::GetInt(ReviewCountName, 0);
}

void UserInfo::KeepDamagedText(const std::string& text, const std::string& why) {
    // Reading the same damaged text twice in a row makes one copy and one log entry, because the
    // last text kept is remembered.
    if (text == _keptDamagedText) return;
    // Set aside before anything is written, so that the next save cannot lose it.
    const std::string key = DamagedKey();
    Disk::SetString(key, text);
    _keptDamagedText = text;
    Dev::LogError("The player's records under \"UserInfo\" could not all be read (" + why +
                  "); the game goes on with the records it could read, and the text is kept under \"" + key +
                  "\".");
}

// A score must beat the whole list: with 50 stored, 50 is no new record and 51 is. An empty list
// makes any score a record.
bool UserInfo::IsNewRecord(int32_t score) const {
    return std::none_of(MyRecords.begin(), MyRecords.end(),
                        [score](const MyRecord& record) { return record.Score >= score; });
}

void UserInfo::AddPlayRecord(int32_t score, KiroSystem::DateTime time) {
    AddPlayRecord(MyRecord{score, time});
}

void UserInfo::AddPlayRecord(MyRecord record) {
    // A zero score leaves before anything changes, so it neither enters the list nor counts as a
    // play.
    if (record.Score == 0) return;
    MyRecords.push_back(record);
    std::stable_sort(MyRecords.begin(), MyRecords.end(),
                     [](const MyRecord& x, const MyRecord& y) { return Compare(x, y) < 0; });
    // The sort puts the best record first, so the last one is the one to drop. One pop is enough
    // when the list was within MaxRecord before the push.
    if (MyRecords.size() > static_cast<size_t>(MaxRecord)) MyRecords.pop_back();
    // A count read from a hand-edited store may stand at the limit; it stays there.
    SetPlayCount(PlayCount == std::numeric_limits<int32_t>::max() ? PlayCount : PlayCount + 1);
    // Saved after the count is raised, so that the JSON text carries the new PlayCount.
    SaveDisk();
}

void UserInfo::SetPlayCount(int32_t num) {
    PlayCount = num;
    Disk::SetInt(PlayCountName, num);
}

void UserInfo::SetReviewCount(int32_t num) {
    ReviewCount = num;
    Disk::SetInt(ReviewCountName, num);
}

void UserInfo::SetLinkToReview(bool b) {
    LinkToReview = b;
    Disk::SetBool(ReviewName, b);
}

void UserInfo::SaveDisk() {
    Token records = Token::array();
    for (const MyRecord& record : MyRecords) {
        Token entry = Token::object();
        entry["Score"] = record.Score;
        entry["RecordTime"] = KiroSystem::Json::WriteDate(record.RecordTime);
        records.push_back(std::move(entry));
    }
    Token root = Token::object();
    root["MyRecords"] = std::move(records);
    root["LinkToReview"] = LinkToReview;
    root["PlayCount"] = PlayCount;
    root["ReviewCount"] = ReviewCount;
    root["UserId"] = UserId;
    Disk::SetString(UserInfoName, KiroSystem::Json::Write(root, true));
}

// Negative means x ranks before y: scores 30 and 20 give -1. Equal scores put the later time
// first.
int UserInfo::Compare(const MyRecord& x, const MyRecord& y) {
    if (x.Score != y.Score) return x.Score > y.Score ? -1 : 1;
    if (x.RecordTime != y.RecordTime) return x.RecordTime > y.RecordTime ? -1 : 1;
    return 0;
}

}  // namespace Kiro::SS::Inner
