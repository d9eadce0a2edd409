#pragma once

#include <QString>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

#include "questions/programfiles.h"
#include "harness.h"
#include "platform/services.h"

// What the windows of numbers and patterns say.
inline const QString kWrong = QStringLiteral("错了,重新输入!");
inline const QString kStep = QStringLiteral("对了，继续做！");
inline const QString kHundred = QStringLiteral("你得了100分!");
inline QString praise(int n) { return QStringLiteral("第%1题对了，你真棒！").arg(n); }

// The kept drawing of a form or of one of its picture boxes, one operation a
// line, as read through its `drawing` property.
inline QStringList drawingOf(QObject* surface) { return surface->property("drawing").toStringList(); }

// The sound commands after the player was opened.
inline QStringList cues(const Harness& h) { return h.sounds.filter(QRegularExpression("^(play|prev)$")); }

inline QString openCommand() { return "open " + programfiles::folder() + "/Correct0.wav"; }
