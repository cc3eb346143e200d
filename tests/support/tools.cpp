/*
 * Makes test media and examines results by running ffmpeg and ffprobe as child processes. RunTool
 * ends the test program if a tool cannot start, takes over two minutes or gives a nonzero status,
 * so its callers use the output unchecked. It blocks without running the event loop, so a tool
 * that needs an answer from a server on this thread would wait in vain.
 */
#include "support/tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

namespace quiravo {

QByteArray RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(120'000) || process.exitCode() != 0) {
    qFatal("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
           process.readAllStandardError().constData());
  }
  return process.readAllStandardOutput();
}

QByteArray MakeClip(const QString& extension, const QString& options, int seconds) {
  const QTemporaryDir scratch;
  QFile clip(scratch.filePath("clip." + extension));
  const QString line = QString(
                           "-v error -f lavfi -i testsrc2=s=640x360 -f lavfi -i sine=r=44100 "
                           "-preset ultrafast -t %1 %2")
                           .arg(seconds)
                           .arg(options);
  // Splitting at spaces means that no option value may contain one. The two sources never end by
  // themselves, so -t sets the length.
  RunTool("ffmpeg", line.split(' ', Qt::SkipEmptyParts) << clip.fileName());
  return clip.open(QFile::ReadOnly) ? clip.readAll() : QByteArray();
}

QString ProbeStreams(const QString& file) {
  const auto report = RunTool("ffprobe", {"-v", "error", "-show_streams", "-of", "json", file});
  QStringList streams;
  for (const QJsonValue stream : QJsonDocument::fromJson(report)["streams"].toArray()) {
    // ffprobe gives some values as numbers and others as strings, and going through QVariant reads
    // both.
    const auto value = [&stream](const char* key) { return stream[key].toVariant().toString(); };
    streams.append(value("codec_name") + ' ' +
                   (value("codec_type") == "video"
                        ? value("width") + 'x' + value("height") + ' ' + value("pix_fmt") + ' ' +
                              value("r_frame_rate")
                        : value("sample_rate") + ' ' + value("channels")));
  }
  return streams.join(", ");
}

QString Probe(const QString& file, const QString& entry) {
  return RunTool("ffprobe", {"-v", "error", "-select_streams", "0", "-show_entries", entry, "-of",
                             "default=nw=1:nk=1", file})
      .trimmed();
}

QString ProbeSound(const QString& file) {
  constexpr int kRate = 8000;
  const QByteArray samples = RunTool(
      "ffmpeg", {"-i", file, "-ac", "1", "-ar", QString::number(kRate), "-f", "s8", "pipe:1"});
  QString marks;
  // Ten milliseconds from the middle of each second stand for it: two seconds are 16000 samples,
  // tested from 4000 and from 12000. A last part of half a second or less gets no mark.
  for (qsizetype middle = kRate / 2; middle < samples.size(); middle += kRate) {
    const auto isLoud = [](qint8 sample) { return sample > 4; };
    marks += std::ranges::any_of(samples.mid(middle, kRate / 100), isLoud) ? '#' : '.';
  }
  return marks;
}

}  // namespace quiravo
