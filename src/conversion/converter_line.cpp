/*
 * Puts together the command line that the conversion page starts: the converter with its input,
 * the format's options from kLinePatterns, then the output file.
 */
#include "conversion/converter_line.h"

#include <algorithm>

#include "platform/command.h"
#include "platform/drive_path.h"
#include "platform/locations.h"

namespace quiravo {
namespace {

constexpr auto kConverterHead = R"(c:\quiravovelmora\system\ffmpeg -i )";

struct LinePattern {
  TargetFormat format;
  // %1 is the audio rate and %2 the picture size.
  const char* options;
  const char* extension;
};

constexpr LinePattern kLinePatterns[] = {
    {TargetFormat::kMp4, " -ar %1  -b 500 -s %2", ".mp4"},
    {TargetFormat::kQuickTime, " -ar %1  -b 500 -s %2", ".mov"},
    {TargetFormat::kWmv, " -ar %1  -b 500 -s %2", ".wmv"},
    {TargetFormat::kDivX, " -vcodec xvid -ab 128 -ar %1  -b 800 -s %2", ".avi"},
    {TargetFormat::k3gp, " -b 56 -r 15 -ar 8000 -s 176x144", ".3gp"},
    {TargetFormat::kMp3, "  -ac 1 -ab 128 -ar 32000 ", ".mp3"},
};

}  // namespace

QString ComposeConverterLine(TargetFormat format, const ConversionValues& values) {
  // The search relies on a row for each TargetFormat, so a new format needs one in the table.
  const LinePattern& pattern = *std::ranges::find(kLinePatterns, format, &LinePattern::format);
  QString options = pattern.options;
  // The 3GP and MP3 rows have fixed values and no markers, and arg() would warn about that.
  if (options.contains('%')) {
    // Both in one call, so that a "%2" typed into the rate stays as it is.
    options =
        options.arg(QuoteArgument(values.rate), QuoteArgument(values.width + 'x' + values.height));
  }
  // With separators left in, a name could point to another folder; "a/b" becomes "a_b".
  const QString name = QString(values.name).replace('/', '_').replace('\\', '_');
  return kConverterHead + QuoteArgument(FullFilePath(values.folder, values.file)) + options + ' ' +
         QuoteArgument(FullFilePath(kConvertedFolder, name + pattern.extension));
}

}  // namespace quiravo
