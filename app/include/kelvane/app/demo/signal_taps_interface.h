#pragma once

#include <QObject>

#include "kelvane/core/recording/recording_taps.h"

// Lets a QObject that taps a conversation's signals be asked for that face by name ("core::ISignalTaps").
Q_DECLARE_INTERFACE(kelvane::core::ISignalTaps, "core::ISignalTaps")
