#pragma once

#include <QByteArray>
#include <QStringList>

namespace quiravo {

// Runs a program that must succeed, and gives its standard output.
QByteArray RunTool(const QString& program, const QStringList& arguments);

// A moving test picture with a tone. The options are ffmpeg's, for the output.
QByteArray MakeClip(const QString& extension = "mp4", const QString& options = {}, int seconds = 1);

// What ffprobe finds, such as "h264 320x240 yuv420p 25/1, aac 22050 1" for picture and sound.
QString ProbeStreams(const QString& file);
// One value, such as "format=format_name", of the file or of its first stream.
QString Probe(const QString& file, const QString& entry);

}  // namespace quiravo
