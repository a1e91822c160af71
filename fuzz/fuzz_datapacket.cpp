// Any bytes as a data packet (LOG_ERROS.XML, TIPO_ORGAO.XML, the court's tables): a packet or
// SicomError, never a crash; a packet read is written and read back.
#include "common/SicomError.h"
#include "data/DataPacket.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const DataPacket packet = DataPacket::parse(bytes, QStringLiteral("fuzz.xml"));
        for (const DataPacketRow &row : packet.rows) {
            for (const DataPacketField &field : packet.fields()) {
                row.value(field.name);
                row.date(field.name);
                row.time(field.name);
                row.integer(field.name);
            }
        }
        DataPacket::parse(packet.toXml(), QStringLiteral("fuzz.xml"));
    } catch (const SicomError &) {
    }
    return 0;
}
