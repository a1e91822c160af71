#pragma once

#include <QString>

// File names as the suite's Windows programs wrote them: the same file may stand in a folder as
// "TIPO_ORGAO.XML" or "Tipo_Orgao.xml", so files are found without regard to case.
namespace FileNames {

// Path of the file of `folder` named `name` in any case (the exact name first); empty when the
// folder holds no such file.
QString find(const QString &folder, const QString &name);

// The same, or the path with the exact name when there is no such file yet (to create it).
QString findOrNew(const QString &folder, const QString &name);

} // namespace FileNames
