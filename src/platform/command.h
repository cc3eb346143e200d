#pragma once

#include <QString>
#include <QStringList>

namespace quiravo {

struct Command {
  QString program;
  QStringList arguments;
};

// Keeps a value within one word of a command line. Only a value with a blank or a quotation mark
// changes: it is put in quotation marks, and its own are doubled.
QString QuoteArgument(const QString& value);

// Splits at runs of blanks and undoes QuoteArgument. A backslash is an ordinary character.
Command SplitCommandLine(const QString& line);

}  // namespace quiravo
