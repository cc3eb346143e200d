#include "platform/names.h"

#include <QStringDecoder>
#include <algorithm>

namespace quiravo {
namespace {

constexpr char32_t kStandInBase = 0xDC00;
constexpr char32_t kBackslashStandIn = kStandInBase + '\\';

bool IsStandIn(char32_t character) {
  return character == kBackslashStandIn ||
         (character >= kStandInBase + 0x80 && character <= kStandInBase + 0xFF);
}

// Removes the first character, which may be a surrogate pair, from a text that is not empty.
char32_t TakeCharacter(QStringView& text) {
  const bool isPair = text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
  const char32_t character = isPair ? QChar::surrogateToUcs4(text[0], text[1]) : text[0].unicode();
  text = text.sliced(isPair ? 2 : 1);
  return character;
}

// The bytes of the one well-formed UTF-8 character at the front; empty when there is none.
std::string_view FirstCharacter(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  const auto first = bytes.substr(0, lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4);
  return QByteArrayView(first).isValidUtf8() ? first : std::string_view();
}

QString FromUtf8(std::string_view bytes) {
  if (!bytes.starts_with("\xEF\xBB\xBF")) {
    return QString::fromUtf8(QByteArrayView(bytes));
  }
  // QString::fromUtf8 drops a leading byte order mark, which here is part of the name.
  return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(bytes);
}

}  // namespace

QString NameFromHost(std::string_view bytes) {
  QString name;
  if (QByteArrayView(bytes).isValidUtf8()) {
    name = FromUtf8(bytes);
  } else {
    while (!bytes.empty()) {
      const auto character = FirstCharacter(bytes);
      name += character.empty() ? QChar(kStandInBase + static_cast<unsigned char>(bytes.front()))
                                : FromUtf8(character);
      bytes.remove_prefix(std::max<size_t>(character.size(), 1));
    }
  }
  name.replace('\\', QChar(kBackslashStandIn));
  return name;
}

std::string TextToHost(QStringView text) {
  std::string bytes;
  while (!text.isEmpty()) {
    const char32_t character = TakeCharacter(text);
    if (IsStandIn(character)) {
      bytes += static_cast<char>(character - kStandInBase);
    } else {
      bytes += QStringView(QChar::fromUcs4(character)).toUtf8().toStdString();
    }
  }
  return bytes;
}

QString ReadableName(QStringView name) {
  return FromUtf8(TextToHost(name));
}

bool MatchesPattern(QStringView name, QStringView pattern) {
  // After a mismatch the latest "*" swallows one more character and matching resumes behind it.
  QStringView afterStar;
  QStringView unswallowed;
  while (!name.isEmpty()) {
    if (!pattern.isEmpty()) {
      const char32_t wanted = TakeCharacter(pattern);
      if (wanted == '*') {
        if (pattern.isEmpty()) {
          return true;
        }
        afterStar = pattern;
        unswallowed = name;
        continue;
      }
      const char32_t found = TakeCharacter(name);
      if (wanted == '?' || QChar::toCaseFolded(wanted) == QChar::toCaseFolded(found)) {
        continue;
      }
    }
    if (afterStar.isEmpty()) {
      return false;
    }
    TakeCharacter(unswallowed);
    name = unswallowed;
    pattern = afterStar;
  }
  return std::ranges::all_of(pattern, [](QChar rest) { return rest == '*'; });
}

}  // namespace quiravo
