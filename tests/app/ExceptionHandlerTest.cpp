#include "app/AppExceptionHandler.h"
#include "common/SicomError.h"
#include "sicom/RecordingObserver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

namespace {

// An object whose event handler fails, like a window whose slot hits a database error.
class FailingObject : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw SicomError(QStringLiteral("Erro ao executar a consulta à base de dados."),
                             QStringLiteral("Dynamic SQL Error - SQL error code = -204 - Table "
                                            "unknown - TCEMS_NOVA - At line 1, column 15"));
        return QObject::event(event);
    }
};

} // namespace

// An error escaping from an event handler is shown translated and the caller goes on; the
// network failure reconnects once, and a failed reconnection shows its own error without a
// second attempt.
TEST(ExceptionHandlerTest, EscapingErrorsAreShownAndTheProgramGoesOn)
{
    RecordingObserver interaction;
    AppExceptionHandler handler(interaction);
    int reconnects = 0;
    handler.setReconnect([&] {
        ++reconnects;
        throw SicomError(QStringLiteral("Não foi possível efetuar a conexão com a base de dados"),
                         QStringLiteral("Unable to complete network request to host \"srv\"."));
    });
    int quits = 0;
    handler.setQuit([&] { ++quits; });

    FailingObject object;
    QEvent event(QEvent::User);
    const bool delivered =
        handler.guard([&] { return QCoreApplication::sendEvent(&object, &event); });
    EXPECT_FALSE(delivered);
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_EQ(interaction.messages.at(0).title, QStringLiteral("ERRO DE ESTRUTURA"));
    EXPECT_TRUE(interaction.messages.at(0).text.startsWith(
        QStringLiteral("A Tabela \"TCEMS_NOVA\" não foi encontrada no banco de dados !! ")));

    // The handler keeps working after an error.
    EXPECT_TRUE(handler.guard([] { return true; }));

    interaction.messages.clear();
    handler.handle(std::make_exception_ptr(
        SicomError(QStringLiteral("Erro ao executar a consulta à base de dados."),
                   QStringLiteral("Unable to complete network request to host \"srv\". - "
                                  "Failed to establish a connection."))));
    EXPECT_EQ(reconnects, 1);
    ASSERT_EQ(interaction.messages.size(), 2);
    EXPECT_TRUE(interaction.messages.at(0).text.startsWith(
        QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete")));
    EXPECT_TRUE(interaction.messages.at(1).text.startsWith(
        QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!")));

    // Tratar_Erro's deadlock ends the program.
    interaction.messages.clear();
    EXPECT_TRUE(handler.Tratar_Erro(QStringLiteral("deadlock - update conflicts")));
    EXPECT_EQ(quits, 1);
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_EQ(interaction.messages.at(0).kind, Interaction::MessageKind::Warning);

    // Standard library conversions are conversion errors.
    interaction.messages.clear();
    handler.guard([]() -> bool { return std::stoi("x") > 0; });
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_TRUE(
        interaction.messages.at(0).text.startsWith(QStringLiteral("Data ou Número Inválido.")));
}
