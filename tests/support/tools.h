#pragma once

#include <QByteArray>
#include <QStringList>

namespace quiravo {

// Runs a program that must succeed, and gives its standard output.
QByteArray RunTool(const QString& program, const QStringList& arguments);

// A moving test picture with a tone. The options are ffmpeg's, for the output.
QByteArray MakeClip(const QString& extension = "mp4", const QString& options = {}, int seconds = 1);
// Options for MakeClip: stamps so irregular that ffmpeg takes them for 1000 frames a second, and a
// tone that only the second and the fourth second have.
inline const QString kIrregularStamps =
    "-vf settb=1/1000,setpts='N*40+mod(N*N*7,31)' -fps_mode passthrough -enc_time_base 1/1000";
inline const QString kLateSoundWithAGap = "-af aselect='mod(floor(t),2)'";

// What ffprobe finds, such as "h264 320x240 yuv420p 25/1, aac 22050 1" for picture and sound.
QString ProbeStreams(const QString& file);
// One value, such as "format=format_name", of the file or of its first stream.
QString Probe(const QString& file, const QString& entry);
// The sound as a player that only counts samples hears it, a mark a second: "#" or a silent ".".
QString ProbeSound(const QString& file);

}  // namespace quiravo
