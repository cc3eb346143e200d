/*
 * Quotes single values for a command line and splits such a line into a program and its arguments.
 */
#include "platform/command.h"

namespace quiravo {

QString QuoteArgument(const QString& value) {
  if (!value.contains(' ') && !value.contains('"')) {
    return value;
  }
  return '"' + QString(value).replace('"', "\"\"") + '"';
}

Command SplitCommandLine(const QString& line) {
  QStringList words(1);
  bool quoted = false;
  for (qsizetype at = 0; at < line.size(); ++at) {
    if (quoted && line.mid(at, 2) == "\"\"") {
      // Takes one mark of the pair and steps over the other: "a ""b""" becomes the single word a
      // "b".
      words.back() += line[at++];
    } else if (line[at] == '"') {
      quoted = !quoted;
    } else if (line[at] == ' ' && !quoted) {
      words.emplace_back();
    } else {
      words.back() += line[at];
    }
  }
  // Every blank outside quotation marks starts a word, so runs of blanks leave empty ones.
  words.removeAll(QString());
  return {words.value(0), words.mid(1)};
}

}  // namespace quiravo
