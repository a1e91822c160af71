#!/usr/bin/env bash
# Starts the local Firebird server on loopback (port 3050) for the server-mode tests and makes
# sure the suite's database login exists on it. Does nothing when the server already answers.
set -euo pipefail

USER_NAME="${SICOM_DB_USER:-ZANTRO08}"
USER_PASSWORD="${SICOM_DB_PASSWORD:-mobu}"

answers() { (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; }

# The login used by the module, created in the server's security database (embedded access, so
# before the server starts; an existing user is left as it is).
ensure_login() {
  local security_db
  security_db=$(find /var/lib/firebird -name 'security3.fdb' | head -n 1)
  if ! echo "SELECT 'existe' FROM SEC\$USERS WHERE SEC\$USER_NAME = UPPER('$USER_NAME');" \
       | ISC_USER=SYSDBA isql-fb -q "$security_db" 2>/dev/null | grep -q existe; then
    echo "CREATE USER $USER_NAME PASSWORD '$USER_PASSWORD'; COMMIT;" \
      | ISC_USER=SYSDBA isql-fb -q "$security_db"
  fi
}

if ! answers; then
  ensure_login
  mkdir -p /run/firebird3.0 && chown firebird:firebird /run/firebird3.0 2>/dev/null || true
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u firebird -- /usr/sbin/fbguard -daemon -forever
  else
    sudo -u firebird /usr/sbin/fbguard -daemon -forever
  fi
  for _ in $(seq 1 50); do answers && break; sleep 0.2; done
  answers || { echo "O servidor Firebird não respondeu na porta 3050." >&2; exit 1; }
fi
echo "Servidor Firebird ativo em 127.0.0.1:3050"
