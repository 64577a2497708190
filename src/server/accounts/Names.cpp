/*
 * Reduces player names to forms that can be compared, and finds characters in them that deceive
 * the eye, by handing Qt's UTF-16 text to ICU. Skeleton builds on Key, while HasHiddenCharacters
 * must be given the name as typed, because the folding in Key already removes ignorable
 * characters. An ICU call that fails ends in Check, which throws.
 */
#include "server/accounts/Names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uspoof.h>

#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace zintari::server::Names {

namespace {

constexpr int MAX_MARKS_ON_A_LETTER = 2;

/// Shows as an empty space without being one.
constexpr char32_t BLANK_BRAILLE_PATTERN = 0x2800;

// Borrowed, not copied: the pointer holds only while `text` lives unchanged.
const UChar* Utf16(const QString& text)
{
    return reinterpret_cast<const UChar*>(text.utf16());
}

QString FromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// ICU's warnings are no failures and pass.
void Check(UErrorCode status, const char* what)
{
    if (U_FAILURE(status))
        throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

icu::UnicodeString Normalized(const icu::Normalizer2& form, const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    // The `false` says that no terminating zero is promised; the string only refers to the
    // characters of `text`, and the result is a new one.
    icu::UnicodeString result =
        form.normalize(icu::UnicodeString(false, Utf16(text), static_cast<int32_t>(text.size())), status);
    Check(status, "normalising a name");
    return result;
}

// ICU owns the shared instance, so nobody may delete it. The status is checked before the pointer
// is followed.
const icu::Normalizer2& Form(icu::Normalizer2 const* (*instance)(UErrorCode&))
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* form = instance(status);
    Check(status, "loading Unicode's normal forms");
    return *form;
}

const icu::Normalizer2* CaseFoldedCompatibility(UErrorCode& status)
{
    return icu::Normalizer2::getNFKCCasefoldInstance(status);
}

const icu::Normalizer2* Decomposed(UErrorCode& status)
{
    return icu::Normalizer2::getNFDInstance(status);
}

struct CloseSpoofChecker
{
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

/// The checker is only read once made, which ICU allows from several threads at once.
const USpoofChecker* SpoofChecker()
{
    // Made at the first call, by one thread while others wait. If opening throws, the next call
    // tries again.
    static const std::unique_ptr<USpoofChecker, CloseSpoofChecker> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, CloseSpoofChecker> made(uspoof_open(&status));
        Check(status, "opening the look-alike checker");
        return made;
    }();
    return checker.get();
}

bool IsMark(UChar32 character)
{
    return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0;
}

} // namespace

QString Key(const QString& name)
{
    static const QRegularExpression BLANKS(QStringLiteral("\\s+"));
    // Normalising goes first, since it turns blanks such as the no-break space into plain ones,
    // which the pattern then joins.
    return FromIcu(Normalized(Form(CaseFoldedCompatibility), name)).replace(BLANKS, " ").trimmed();
}

QString Skeleton(const QString& name)
{
    const QString key = Key(name);
    // A first guess at the room: a key of 5 units gets 36.
    QString skeleton(key.size() * 4 + 16, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const auto take = [&] {
        return uspoof_getSkeleton(SpoofChecker(), 0, Utf16(key), static_cast<int32_t>(key.size()),
                                  reinterpret_cast<UChar*>(skeleton.data()),
                                  static_cast<int32_t>(skeleton.size()), &status);
    };
    int32_t length = take();
    // A character may stand for several in the skeleton; ICU then says how much room it needs.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        skeleton.resize(length);
        // ICU does nothing when handed a status that already holds an error, so the second try
        // needs a clean one.
        status = U_ZERO_ERROR;
        length = take();
    }
    Check(status, "taking a name's skeleton");
    // Cuts off the room that was not written to.
    skeleton.truncate(length);
    return skeleton;
}

bool HasHiddenCharacters(const QString& name)
{
    for (const uint character : name.toUcs4()) {
        const auto codePoint = static_cast<UChar32>(character);
        if (u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
            u_charType(codePoint) == U_UNASSIGNED || codePoint == BLANK_BRAILLE_PATTERN)
            return true;
    }
    // Most blanks have a plain space as their compatibility form.
    const icu::UnicodeString compatible = Normalized(Form(CaseFoldedCompatibility), name);
    // A no-break space has become a plain one here and passes; a tab stays a tab and is found.
    for (int32_t index = 0; index < compatible.length(); index = compatible.moveIndex32(index, 1)) {
        if (const UChar32 character = compatible.char32At(index);
            u_isUWhiteSpace(character) && character != u' ')
            return true;
    }
    // Decomposed first, so that accents within a composed letter count too: "ế" is an "e" with two
    // marks and passes, but a third mark on it does not. Any character that is no mark starts the
    // count again.
    const icu::UnicodeString decomposed = Normalized(Form(Decomposed), name);
    int marks = 0;
    for (int32_t index = 0; index < decomposed.length(); index = decomposed.moveIndex32(index, 1)) {
        marks = IsMark(decomposed.char32At(index)) ? marks + 1 : 0;
        if (marks > MAX_MARKS_ON_A_LETTER)
            return true;
    }
    return false;
}

} // namespace zintari::server::Names
