#pragma once

#include <QByteArray>
#include <QString>

// The one writer of files the person exports. The bytes go to a new owner-only file beside the target
// (created exclusively, mode 0600), are flushed to disk and then renamed over the target, so the target is
// either the old file or the whole new one. A target that is a symbolic link is replaced by the file, never
// written through. On failure the answer is false, `why` (when given) gets the system's text, the temporary
// file is gone and an existing target is as it was.
namespace kelvane::ui {

bool writeExportFile(const QString& path, const QByteArray& bytes, QString* why = nullptr);
// The file at `source` copied to `target` the same way.
bool copyExportFile(const QString& source, const QString& target, QString* why = nullptr);

}  // namespace kelvane::ui
