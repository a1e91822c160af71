// Any bytes as a settings file (KOVI.INI, TCEMSPARAM.INI): the keys the module reads.
#include "data/IniFile.h"

#include <cstddef>
#include <cstdint>

// Reads the input bytes as settings text through IniFile::readFrom once for each section and key
// pair in the fixed table, each with the same default. The results are discarded, so a run fails
// only when reading crashes or trips a sanitizer. It always returns 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    static const char *const keys[][2] = {{"KOVI", "Ano"},
                                          {"KOVI", "Caminho_Base_Dados"},
                                          {"SICOM", "Senha_BD"},
                                          {"TFRMGERASICOM", "CAMINHO"},
                                          {"", ""},
                                          {"[", "="}};
    for (const auto &key : keys)
        IniFile::readFrom(bytes, QString::fromLatin1(key[0]), QString::fromLatin1(key[1]),
                          QStringLiteral("padrão"));
    return 0;
}
