// Public, exported by every library. The terminal-information interface: application
// certificates, encryption of terminal records for the trading system and the records
// themselves. Objects come from CreateDeepSuperviseUserApi and are deleted by the caller
// through the virtual destructor. No lock inside: the caller serialises the calls on one
// object; distinct objects may be used on distinct threads.
#pragma once

#include "platform/Export.h"

namespace tavir_deep_supervise {

// RSA padding selector; any other character is refused by every operation taking one.
enum DS_ENCRYPT_TYPE : char {
  DS_ENCRYPT_PKCS1 = '1',   // PKCS#1 v1.5
  DS_ENCRYPT_OAEP = '2',    // PKCS#1 OAEP
  DS_ENCRYPT_SSLV23 = '3',  // PKCS#1 v1.5 with the rollback marker
  DS_ENCRYPT_NONE = '4',    // raw RSA
};

// The application's identity (the layout of the FTD user-information field).
struct DS_APP_INFO {
  char AppID[31];
  char AuthCode[17];  // only its MD5 digest leaves the component
  char EncryptType;   // a DS_ENCRYPT_TYPE character
};

struct DS_SOURCE_PUB_KEY {
  char PubKey[2048];  // PEM, NUL-terminated
  char KeyType;
  char KeyID[64];
};

// Filled from the key-information suffix of an encrypted text.
struct DS_KEY_INFO {
  char KeyType;
  char KeyID[64];
  char Status;
  char KeyFlag;  // 'u' when the suffix carries none
};

// Text fields hold NUL-terminated texts; a value as long as its field is cut at the
// field's width.
struct DS_WIN_LOCAL_SYSTEM_INFO {
  char RecordType;  // '1'
  char CollectTime[20];
  char IPAddress1[40];
  char IPAddress2[40];
  char MacAddress1[13];  // twelve upper-case hexadecimal digits
  char MacAddress2[13];
  char HostName[10];
  char OsVersion[6];
  char DiskSerial[17];
  char CpuID[17];
  char BiosSerial[11];
  char SystemDisk[25];
  char CollectStatus;  // '0' complete, '3' incomplete; not part of the text form
};

struct DS_OFFLINE_INFO {
  char RecordType;
  char CollectTime[20];
  char FirstText[21];
  char SecondText[19];
  char FinalChar;
};

// The application-defined kinds: the component stores, trims, escapes and orders their
// fields and does not read their meaning.
struct DS_SYSTEM_INFO_A {
  char RecordType;
  char Text1[20];
  char Text2[40];
  char Text3[18];
  char Text4[6];
  char Text5[10];
  char Text6[13];
  char Text7[13];
  char LastText[256];
};

struct DS_SYSTEM_INFO_B {
  char RecordType;
  char Text1[20];
  char Text2[40];
  char Text3[18];
  char Text4[6];
  char Text5[10];
  char Text6[13];
  char Text7[16];
  char Text8[16];
  char Text9[15];
  char Text10[13];
  char Text11[12];
  char Text12[13];
  char Text13[16];
  char LastText[256];
};

// The first nine fields of the Windows record and a last text.
struct DS_SYSTEM_INFO_C {
  char RecordType;
  char CollectTime[20];
  char IPAddress1[40];
  char IPAddress2[40];
  char MacAddress1[13];
  char MacAddress2[13];
  char HostName[10];
  char OsVersion[6];
  char DiskSerial[17];
  char LastText[256];
};

// The first ten fields of the Windows record and a last text.
struct DS_SYSTEM_INFO_D {
  char RecordType;
  char CollectTime[20];
  char IPAddress1[40];
  char IPAddress2[40];
  char MacAddress1[13];
  char MacAddress2[13];
  char HostName[10];
  char OsVersion[6];
  char DiskSerial[17];
  char CpuID[17];
  char LastText[256];
};

// Two layouts chosen by LayoutSelector (never part of the text form): non-zero sends the
// first and third address groups, zero the second group and four empty fields.
struct DS_ADDITIONAL_INFO {
  char LayoutSelector;
  char Address1[40];
  char Port1[6];
  char Time1[20];
  char RecordType;
  char Text1[31];
  char Text2[31];
  char Address2[40];
  char Port2[6];
  char Time2[20];
  char Address3[40];
  char Port3[6];
  char Text3[116];
  char Text4[19];
  char FinalChar;
};

// Results of the int operations: 0 success; -1 bad argument, unsupported type, RSA or
// parse failure; -2 output buffer too small; -3 no public key registered, or a digest
// that did not match while checking a certificate request.
class WUX_EXPORT CDeepSuperviseUserApi {
 public:
  CDeepSuperviseUserApi();
  CDeepSuperviseUserApi(const CDeepSuperviseUserApi& other);
  CDeepSuperviseUserApi& operator=(const CDeepSuperviseUserApi& other);

  static CDeepSuperviseUserApi* CreateDeepSuperviseUserApi();

  // Makes a new RSA key pair and writes the certificate request text into output.
  virtual int PrepareUserCertificate(const DS_APP_INFO* app, char* output, int outputLen, int* producedLen) = 0;
  // Registers the public key delivered by a certificate response text.
  virtual int RegisterRspUserCertificate(const char* response) = 0;
  // Collects the local system information and writes it encrypted and tagged; the
  // collection status goes to *status (when given) whatever the result.
  virtual int GetUserLocalSystemInfo(char* output, int outputLen, int* producedLen, char* status) = 0;
  virtual int GetOfflineInfo(char* output, int outputLen, int* producedLen, const char* firstText,
                             const char* secondText) = 0;
  // As GetUserLocalSystemInfo with a built-in key (A when keyFlag is non-zero, else B)
  // and the key-information suffix.
  virtual int GetUserLocalSystemInfoWithKeyInfo(char* output, int outputLen, int* producedLen, char* status,
                                                char keyFlag) = 0;
  virtual int EncryptAdditionalInfo(const DS_ADDITIONAL_INFO* record, char* output, int outputLen,
                                    int* producedLen) = 0;
  virtual int EncryptOfflineInfo(const DS_OFFLINE_INFO* record, char* output, int outputLen, int* producedLen) = 0;
  // Appends one '@'-terminated field to the NUL-terminated text in stream.
  virtual int SubmitInfoToStream(char* stream, int streamLen, const char* value, int valueLen) = 0;
  // Checks and strips the integrity tag (and key-information suffix) of an encrypted text.
  virtual bool VerifyAdditionalEncryptedInfo(char* text, int* remainingLen, DS_KEY_INFO* keyInfo) = 0;
  // The answering side of a certificate request: delivers the registered key.
  virtual int CheckProxyUserCertificate(const DS_APP_INFO* app, const char* request, char* output, int outputLen,
                                        int* producedLen) = 0;
  virtual int CheckSourceEncryptCertificate(const DS_APP_INFO* app, const char* request, char* output,
                                            int outputLen, int* producedLen) = 0;
  // Registers an application's key; once per object.
  virtual int RegisterSourcePubKey(const DS_SOURCE_PUB_KEY* key) = 0;
  virtual int ReservedOperation() = 0;
  // Encrypts data in 245-byte chunks into 256-byte RSA blocks (raw cipher bytes).
  virtual int EncryptData(const char* data, int dataLen, DS_ENCRYPT_TYPE type, char* output, int outputLen,
                          int& producedLen);
  virtual int GetVersionInfo(char* output, int outputLen) = 0;
  // Decrypts a tagged text with the component's decryption key; messages go to output.
  virtual bool DecryptData(const char* text, char* output, int outputLen) = 0;
  // Declared last: applications call the operations by their slots, the destructor after them.
  virtual ~CDeepSuperviseUserApi();
};

}  // namespace tavir_deep_supervise
