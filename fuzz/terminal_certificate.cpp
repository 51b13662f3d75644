// libFuzzer target: what the terminal-information component reads from outside - the
// certificate request and response streams and their Base64 frames, the certificate
// texts a peer answers with, tagged texts with their key-information suffix, the text
// form of records, and encrypted texts given for decryption. The first byte chooses the
// reader. Keys are made once at start-up: a requester's pair (a prepared certificate) and
// the decryption key, written to a temporary file. Each reader must stay inside its
// buffers; where a writer exists, what was read must be written back the same.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "deepsupervise/CertificateStream.h"
#include "deepsupervise/CryptoPrimitives.h"
#include "deepsupervise/DeepSuperviseImpl.h"
#include "deepsupervise/DeepSuperviseUserApi.h"
#include "deepsupervise/KeyConfig.h"
#include "deepsupervise/RecordStream.h"

using namespace tavir_deep_supervise;

namespace {

using Bytes = std::vector<unsigned char>;

struct Keys {
  CDeepSuperviseImpl requester;  // holds the pair of its prepared certificate
  std::string requesterPublic;   // the public key of that pair, from the request
  std::unique_ptr<CDeepSuperviseUserApi> decryptor;  // decrypts with the key file
  CDeepSuperviseImpl encryptor;  // encrypts with the public half of the key file's key
  std::string keyFile;
};

Keys* g_pKeys = nullptr;

void Check(bool condition) {
  if (!condition) abort();
}

// A NUL-terminated copy in a buffer of exactly its size.
struct Text {
  Text(const uint8_t* data, size_t size) : bytes(static_cast<char*>(malloc(size + 1))) {
    memcpy(bytes, data, size);
    bytes[size] = '\0';
  }
  ~Text() { free(bytes); }
  char* bytes;
};

bool SameRequest(const DS_USER_CERT_REQUEST& a, const DS_USER_CERT_REQUEST& b) {
  return strcmp(a.PubKey, b.PubKey) == 0 && a.EncryptType == b.EncryptType && strcmp(a.AppID, b.AppID) == 0 &&
         a.DigestLen == b.DigestLen && memcmp(a.Digest, b.Digest, a.DigestLen) == 0;
}

bool SameResponse(const DS_USER_CERT_RESPONSE& a, const DS_USER_CERT_RESPONSE& b) {
  return strcmp(a.AppID, b.AppID) == 0 && a.EncryptType == b.EncryptType && a.KeyType == b.KeyType &&
         strcmp(a.KeyID, b.KeyID) == 0 && a.DigestLen == b.DigestLen && memcmp(a.Digest, b.Digest, a.DigestLen) == 0 &&
         a.DigestType == b.DigestType && a.CipherLen == b.CipherLen && memcmp(a.Cipher, b.Cipher, a.CipherLen) == 0;
}

void Streams(const uint8_t* data, size_t size) {
  Bytes again;
  std::unique_ptr<DS_USER_CERT_REQUEST> request(new DS_USER_CERT_REQUEST), back(new DS_USER_CERT_REQUEST);
  if (ReadRequestStream(data, size, request.get())) {
    WriteRequestStream(*request, &again);
    Check(ReadRequestStream(again.data(), again.size(), back.get()) && SameRequest(*request, *back));
  }
  std::unique_ptr<DS_USER_CERT_RESPONSE> response(new DS_USER_CERT_RESPONSE), answer(new DS_USER_CERT_RESPONSE);
  if (ReadResponseStream(data, size, response.get())) {
    WriteResponseStream(*response, &again);
    Check(ReadResponseStream(again.data(), again.size(), answer.get()) && SameResponse(*response, *answer));
  }
}

void Frames(const uint8_t* data, size_t size) {
  Text text(data, size);
  Bytes payload;
  if (DecodeLengthPrefixedBase64(text.bytes, &payload)) {
    std::string encoded;
    // An empty vector may hold no storage at all; the encoder refuses a null payload.
    static const unsigned char kNothing = 0;
    const unsigned char* bytes = payload.empty() ? &kNothing : payload.data();
    Check(EncodeLengthPrefixedBase64(bytes, static_cast<int>(payload.size()), &encoded));
    Bytes again;
    Check(DecodeLengthPrefixedBase64(encoded.c_str(), &again) && again == payload);
  }
  Bytes plain;
  if (Base64Decode(text.bytes, static_cast<int>(size), &plain)) {
    // A text that decodes is the one that encodes the same bytes, but that the unused low
    // bits of the last group's last character are not checked.
    std::string encoded = Base64Encode(plain.data(), static_cast<int>(plain.size()));
    const size_t whole = size >= 4 ? size - 4 : 0;
    Check(encoded.size() == size && memcmp(encoded.data(), text.bytes, whole) == 0);
    Check(std::count(encoded.begin(), encoded.end(), '=') == std::count(text.bytes, text.bytes + size, '='));
    Bytes again;
    Check(Base64Decode(encoded.c_str(), static_cast<int>(encoded.size()), &again) && again == plain);
  }
}

// A certificate text as a peer sends it: a response to the requester, and a request to
// an answering side that has a key to deliver.
void CertificateTexts(const uint8_t* data, size_t size) {
  Text text(data, size);
  g_pKeys->requester.RegisterRspUserCertificate(text.bytes);
  DS_APP_INFO app;
  memset(&app, 0, sizeof(app));
  strcpy(app.AppID, "fuzz");
  strcpy(app.AuthCode, "code");
  app.EncryptType = '1';
  char output[8192];
  int produced = 0;
  int result = g_pKeys->encryptor.CheckProxyUserCertificate(&app, text.bytes, output, sizeof(output), &produced);
  Check(result != 0 || (produced > 0 && static_cast<size_t>(produced) == strlen(output)));
}

// A response around a key text that the target encrypts for the requester with the padding
// the input chooses: a key is registered exactly when the decrypted text is not empty.
void Responses(const uint8_t* data, size_t size) {
  if (size < 2) return;
  const char type = static_cast<char>('1' + data[0] % 4);
  const int blocks = 1 + data[1] % 8;
  data += 2;
  size -= 2;
  std::unique_ptr<DS_USER_CERT_RESPONSE> response(new DS_USER_CERT_RESPONSE);
  memset(response.get(), 0, sizeof(*response));
  strcpy(response->AppID, "fuzz");
  response->EncryptType = type;
  response->KeyType = '1';
  strcpy(response->KeyID, "1");
  response->DigestType = '6';
  response->CipherLen = blocks * kRsaBlockSize;
  // The raw padding takes whole blocks (below the modulus); the others at most 245 bytes.
  const size_t chunk = type == DS_ENCRYPT_NONE ? kRsaBlockSize : 200;
  std::string key;
  for (int i = 0; i < blocks; ++i) {
    unsigned char plain[kRsaBlockSize] = {0};
    size_t n = size < chunk ? size : chunk;
    memcpy(plain, data, n);
    data += n;
    size -= n;
    if (type == DS_ENCRYPT_NONE) plain[0] &= 0x7f;  // the modulus's first byte is 0x80 or more
    size_t length = type == DS_ENCRYPT_NONE ? kRsaBlockSize : n;
    if (RsaPublicEncryptBlock(plain, static_cast<int>(length), g_pKeys->requesterPublic.c_str(),
                              response->Cipher + i * kRsaBlockSize, type) != kRsaBlockSize) {
      return;  // a length the padding refuses
    }
    key.append(reinterpret_cast<const char*>(plain), length);
  }
  Md5Digest(response->Cipher, response->CipherLen, response->Digest);
  response->DigestLen = 16;
  Bytes stream;
  WriteResponseStream(*response, &stream);
  std::string text;
  Check(EncodeLengthPrefixedBase64(stream.data(), static_cast<int>(stream.size()), &text));
  int result = g_pKeys->requester.RegisterRspUserCertificate(text.c_str());
  // A rollback-padded block carries the marker its own check refuses.
  const bool registers = type != DS_ENCRYPT_SSLV23 && strnlen(key.c_str(), key.size()) > 0;
  Check(result == (registers ? 0 : -1));
}

void TaggedTexts(const uint8_t* data, size_t size) {
  {
    Text text(data, size);
    DS_KEY_INFO info;
    int remaining = -1;
    if (g_pKeys->requester.VerifyAdditionalEncryptedInfo(text.bytes, &remaining, &info)) {
      Check(remaining >= 0 && static_cast<size_t>(remaining) == strlen(text.bytes));
    }
    Text again(data, size);
    CDeepSuperviseImpl::ParseAdditionalKeyInfo(again.bytes, &info, true);
  }
  // Tagged, then verified: the text comes back whole, with the suffix's key information.
  size_t length = strnlen(reinterpret_cast<const char*>(data), size);
  const size_t room = length + 16 + 8 + 1;
  char* text = static_cast<char*>(malloc(room));
  memcpy(text, data, length);
  text[length] = '\0';
  Check(g_pKeys->requester.AddAdditionalEncryptedInfo(text, static_cast<int>(room)) == 0);
  int produced = 0;
  Check(g_pKeys->requester.AddAdditionalKeyInfo(text, static_cast<int>(room), &produced, "0", 1) == 0);
  Check(static_cast<size_t>(produced) == length + 24);
  DS_KEY_INFO info;
  int remaining = -1;
  Check(g_pKeys->requester.VerifyAdditionalEncryptedInfo(text, &remaining, &info));
  Check(static_cast<size_t>(remaining) == length && memcmp(text, data, length) == 0);
  Check(info.KeyType == '1' && strcmp(info.KeyID, "1") == 0 && info.Status == '0' && info.KeyFlag == '1');
  free(text);
}

// The text form: one field appended to a text in a buffer of a fuzzed size.
void RecordText(const uint8_t* data, size_t size) {
  if (size < 2) return;
  const int capacity = 1 + data[0] + (data[1] & 3) * 256;
  data += 2;
  size -= 2;
  size_t half = size / 2;
  char* text = static_cast<char*>(malloc(capacity));
  size_t first = strnlen(reinterpret_cast<const char*>(data), half);
  if (first >= static_cast<size_t>(capacity)) first = capacity - 1;
  memcpy(text, data, first);
  text[first] = '\0';
  int result = AppendStreamField(text, capacity, reinterpret_cast<const char*>(data + half),
                                 static_cast<int>(size - half));
  Check(result == 0 || result == -2);
  Check(strnlen(text, capacity) < static_cast<size_t>(capacity));
  int newLength = 0;
  EscapeAt(text, capacity, &newLength);
  Check(strnlen(text, capacity) < static_cast<size_t>(capacity));
  free(text);
}

// Decryption of a fuzzed text, and of a text made here from fuzzed plain bytes.
void Decryption(const uint8_t* data, size_t size) {
  char output[2100];
  {
    Text text(data, size);
    g_pKeys->decryptor->DecryptData(text.bytes, output, sizeof(output));
    Check(strnlen(output, sizeof(output)) < sizeof(output));
  }
  if (size > 2048) return;
  std::vector<char> cipher(((size + 244) / 245) * kRsaBlockSize + 1);
  int produced = 0;
  if (g_pKeys->encryptor.EncryptData(reinterpret_cast<const char*>(data), static_cast<int>(size), DS_ENCRYPT_PKCS1,
                                     cipher.data(), static_cast<int>(cipher.size()), &produced) != 0) {
    abort();
  }
  std::string text = Base64Encode(cipher.data(), produced);
  text.resize(text.size() + 16 + 8 + 1, '\0');
  Check(g_pKeys->encryptor.AddAdditionalEncryptedInfo(&text[0], static_cast<int>(text.size())) == 0);
  Check(g_pKeys->encryptor.AddAdditionalKeyInfo(&text[0], static_cast<int>(text.size()), nullptr, "0", 1) == 0);
  Check(g_pKeys->decryptor->DecryptData(text.c_str(), output, sizeof(output)));
  Check(memcmp(output, data, size) == 0 && output[size] == '\0');
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_pKeys = new Keys;
  // Failure lines go to standard output; the fuzzer reports on standard error.
  if (freopen("/dev/null", "w", stdout) == nullptr) abort();

  DS_APP_INFO app;
  memset(&app, 0, sizeof(app));
  strcpy(app.AppID, "fuzz");
  strcpy(app.AuthCode, "code");
  app.EncryptType = '1';
  char request[8192];
  int produced = 0;
  if (g_pKeys->requester.PrepareUserCertificate(&app, request, sizeof(request), &produced) != 0) abort();
  Bytes stream;
  DS_USER_CERT_REQUEST decoded;
  if (!DecodeLengthPrefixedBase64(request, &stream) || !ReadRequestStream(stream.data(), stream.size(), &decoded)) {
    abort();
  }
  g_pKeys->requesterPublic = decoded.PubKey;

  std::string publicText;
  std::string privateText;
  if (GenerateRsaKeyPair(&publicText, &privateText) != 0) abort();
  char path[] = "/tmp/fuzz-decrypt-key-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0 || write(fd, privateText.data(), privateText.size()) != static_cast<ssize_t>(privateText.size())) {
    abort();
  }
  close(fd);
  g_pKeys->keyFile = path;
  atexit([] { unlink(g_pKeys->keyFile.c_str()); });
  CKeyConfig::SetDecryptKeyFile(path);
  g_pKeys->decryptor.reset(CDeepSuperviseUserApi::CreateDeepSuperviseUserApi());
  DS_SOURCE_PUB_KEY key;
  memset(&key, 0, sizeof(key));
  strncpy(key.PubKey, publicText.c_str(), sizeof(key.PubKey) - 1);
  key.KeyType = '1';
  strcpy(key.KeyID, "1");
  if (g_pKeys->encryptor.RegisterSourcePubKey(&key) != 0) abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t* rest = data + 1;
  const size_t length = size - 1;
  switch (data[0] % 7) {
    case 0:
      Streams(rest, length);
      break;
    case 1:
      Frames(rest, length);
      break;
    case 2:
      CertificateTexts(rest, length);
      break;
    case 3:
      Responses(rest, length);
      break;
    case 4:
      TaggedTexts(rest, length);
      break;
    case 5:
      RecordText(rest, length);
      break;
    default:
      Decryption(rest, length);
      break;
  }
  return 0;
}
