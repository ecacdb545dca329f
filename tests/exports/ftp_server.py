# A loopback FTP server for the upload tests (Debian's pyftpdlib).
# Usage: /usr/bin/python3 ftp_server.py ROOT LOG
# Prints the port it listens on (127.0.0.1, chosen by the system), then serves until terminated.
# LOG receives the session, one line per command ("... <- STOR name") and reply ("... -> 226 ...").
# Users, both with the password "secret" and ROOT as home: "user" may do everything; "norename"
# may store and delete files but not rename them.
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

logging.basicConfig(filename=sys.argv[2], level=logging.DEBUG, format="%(message)s")
authorizer = DummyAuthorizer()
authorizer.add_user("user", "secret", sys.argv[1], perm="elradfmw")
authorizer.add_user("norename", "secret", sys.argv[1], perm="elwd")


class Handler(FTPHandler):
    pass


Handler.authorizer = authorizer
Handler.auth_failed_timeout = 0.1  # the refusal of a wrong password comes at once
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)
server.serve_forever()
