// Public, exported by every library under undecorated names. Password-hash and key-file
// functions for applications; nothing inside the libraries calls them. Any thread; no
// shared state. Diagnostics are framework reports under the category "crypt";
// getPrivateDecrypt stops the process on a fatal condition.
#pragma once

#include "platform/Export.h"

extern "C" {

// The SHA-256 of UserID immediately followed by Passwd as 64 lower-case hexadecimal
// digits; OutBuf is cleared over BufSize bytes and terminated only when BufSize > 64.
WUX_EXPORT bool encodeSha256(const char* UserID, const char* Passwd, char* OutBuf, int BufSize);

// The stored salted form of a SHA-256 form: 32 hexadecimal digits of a 16-byte digest
// and the 10-character salt (42 characters; BufSize must be at least 42).
WUX_EXPORT void encodeDBPasswd(const char* Sha256Passwd, char* OutBuf, int BufSize);

// True when DBPasswd (its first 42 characters) is the salted form of Sha256Passwd.
WUX_EXPORT bool compareSaltSha256(const char* Sha256Passwd, const char* DBPasswd);

// The password RSA-encrypted in RsaPasswordFile (one 256-byte PKCS#1 v1.5 block),
// decrypted with the private key held in privateKeyFile (Base64 of the key record).
// A bad key or cipher gives an empty password.
WUX_EXPORT void getPrivateDecrypt(const char* RsaPasswordFile, const char* privateKeyFile, char* OutBuf,
                                  int BufSize);
}
