#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/interface/DateTime.h"

namespace Kiro::SS::Inner {

// The player's record store (held in SS::UD::User): the twenty best runs, best
// first, and three counters. The record list is stored as one indented JSON
// text under "UserInfo"; each counter under a key of its own, and only those
// keys are read back. The fields are read directly by the flow controller and
// the screens.
class UserInfo {
public:
    // One finished run.
    struct MyRecord {
        int32_t Score = 0;
        KiroSystem::DateTime RecordTime;
    };

    UserInfo() = default;

    std::vector<MyRecord> MyRecords;
    bool LinkToReview = false;
    int32_t PlayCount = 0;
    // PlayCount when the review prompt was last shown.
    int32_t ReviewCount = 0;
    // Written into the JSON text, never read back.
    std::string UserId = "Guest";

    // Takes the stored records when the live list is empty (so a second call adds
    // no duplicates), then the three counters from their keys. A stored text that
    // cannot be read whole (no JSON object, no record list, records without a
    // 32-bit "Score" or a readable "RecordTime") gives the records that can be
    // read; the text is first copied to "UserInfo.damaged-<UTC yyyyMMddTHHmmss>"
    // and one error is logged, once per damaged text.
    void FromDisk();
    // No record scores score or more.
    bool IsNewRecord(int32_t score) const;
    void AddPlayRecord(int32_t score, KiroSystem::DateTime time);
    // A run scoring 0 is neither stored nor counted. Otherwise the run joins the
    // list in order, one record beyond twenty is dropped, the play is counted and
    // the store is saved.
    void AddPlayRecord(MyRecord record);
    void SetPlayCount(int32_t num);
    void SetReviewCount(int32_t num);
    void SetLinkToReview(bool b);

    static constexpr std::string_view DamagedKeyPrefix = "UserInfo.damaged-";

private:
    static constexpr std::string_view UserInfoName = "UserInfo";
    static constexpr std::string_view ReviewName = "LinkToReview";
    static constexpr std::string_view PlayCountName = "PlayCount";
    static constexpr std::string_view ReviewCountName = "ReviewCount";
    static constexpr int32_t MaxRecord = 20;

    void SaveDisk();
    // Negative when x ranks above y: the higher score, then the later time.
    static int Compare(const MyRecord& x, const MyRecord& y);
    void KeepDamagedText(const std::string& text, const std::string& why);

    // The damaged text last set aside, so that reading it again is not reported again.
    std::string _keptDamagedText;
};

}  // namespace Kiro::SS::Inner
