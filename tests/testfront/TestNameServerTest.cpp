/*
 * Checks the test name server from the wire side: a raw client sends hand-built requests and reads
 * the bytes back, while the test thread reads the server's record of requests, connection counts
 * and modes. Each message is a four-byte magic followed by length-prefixed, NUL-terminated texts,
 * with 1fff0000 on requests and 2fff0000 on responses. Response layout, split sends, silent and
 * closing modes, malformed input and refused connections each get a test.
 */
#include "testfront/TestNameServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testfront/RawClient.h"

using namespace tavir_wux;
using namespace wuxtest;

namespace {

// A request as the engine writes it, by hand: magic, then each text behind its length.
const std::string kRequest = Hex("1fff0000 0000000a") + std::string("Vimbo API\0", 10) + Hex("00000004") +
                             std::string("abc\0", 4) + Hex("00000006") + std::string("trade\0", 6);

TEST(TestNameServerTest, RecordsTheRequestAndAnswersWithTheResponseLaidOutByHand) {
  // 0x28 is 40: the 17 characters of the first address, the four bytes of the two CRLFs, the 18
  // characters of the second address and the NUL.
  const std::string response = Hex("2fff0000 00000028") +
                               std::string("tcp://127.0.0.1:1\r\n\r\ntcp://127.0.0.1:22\0", 0x28) +
                               Hex("00000004") + std::string("sym\0", 4);
  EXPECT_EQ(CTestNameServer::Response("tcp://127.0.0.1:1\r\n\r\ntcp://127.0.0.1:22", "sym"), response);
  // An empty text gets length zero and no NUL, while "s" gets length 2 for the letter and its NUL.
  EXPECT_EQ(CTestNameServer::Response("", "s"), Hex("2fff0000 00000000 00000002") + std::string("s\0", 2));

  CTestNameServer server;
  EXPECT_EQ(server.Location(), "tcp://127.0.0.1:" + std::to_string(server.Port()));
  server.SetResponse(response);
  RawClient client(server.Port());
  ASSERT_TRUE(client.Connected());
  // The request in two pieces, the cut inside a length.
  ASSERT_TRUE(client.Send(kRequest.substr(0, 6)));
  ASSERT_TRUE(client.Send(kRequest.substr(6)));
  ASSERT_TRUE(client.ReadAtLeast(response.size()));
  EXPECT_EQ(client.wire, response);

  ASSERT_TRUE(server.WaitForRequests(1));
  std::vector<TNsRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].wellFormed);
  // Connections are numbered from 1, so the first client's connection is 1.
  EXPECT_EQ(requests[0].connection, 1);
  EXPECT_EQ(requests[0].raw, kRequest);
  EXPECT_EQ(requests[0].product, "Vimbo API");
  EXPECT_EQ(requests[0].client, "abc");
  EXPECT_EQ(requests[0].kind, "trade");
  EXPECT_EQ(server.LiveCount(), 1) << "the client closes, not the server";
  client.Close();
  EXPECT_TRUE(server.WaitForLive(0));
}

TEST(TestNameServerTest, SplitResponseGoesPieceByPieceAsTheTestReleasesIt) {
  CTestNameServer server;
  const std::string response = CTestNameServer::Response("tcp://127.0.0.1:1", "sym");
  server.SetResponse(response);
  // The cuts are offsets into the response: bytes 0 to 5 go out once the request is read, 5 to 20
  // on the first release, and 20 to the end on the second; a third release finds nothing left and
  // returns false.
  server.SetSplit({5, 20});
  RawClient client(server.Port());
  ASSERT_TRUE(client.Send(kRequest));
  ASSERT_TRUE(server.WaitForRequests(1));

  ASSERT_TRUE(client.ReadAtLeast(5));
  ASSERT_TRUE(client.ReadAvailable());
  EXPECT_EQ(client.wire, response.substr(0, 5)) << "the rest is held";
  ASSERT_TRUE(server.SendNextPiece());
  ASSERT_TRUE(client.ReadAtLeast(20));
  ASSERT_TRUE(client.ReadAvailable());
  EXPECT_EQ(client.wire, response.substr(0, 20));
  ASSERT_TRUE(server.SendNextPiece());
  EXPECT_FALSE(server.SendNextPiece());
  ASSERT_TRUE(client.ReadAtLeast(response.size()));
  EXPECT_EQ(client.wire, response);
}

TEST(TestNameServerTest, SilentServerKeepsTheConnectionAndClosingServerEndsIt) {
  CTestNameServer server;
  server.SetResponse(CTestNameServer::Response("tcp://127.0.0.1:1", "sym"));

  server.SetMode(CTestNameServer::NS_SILENT);
  RawClient silent(server.Port());
  ASSERT_TRUE(silent.Send(kRequest));
  ASSERT_TRUE(server.WaitForRequests(1));
  EXPECT_TRUE(silent.ReadAvailable());
  EXPECT_EQ(silent.wire, "");
  // In silent mode the server records the request, sends nothing and keeps the socket open.
  EXPECT_EQ(server.LiveCount(), 1);

  server.SetMode(CTestNameServer::NS_CLOSE);
  RawClient closed(server.Port());
  ASSERT_TRUE(closed.Send(kRequest));
  EXPECT_TRUE(closed.WaitClosed());
  EXPECT_EQ(closed.wire, "");
  ASSERT_TRUE(server.WaitForRequests(2));
  EXPECT_TRUE(server.Requests()[1].wellFormed);
  // Only the silent client's connection stays live after the closing server hangs up.
  EXPECT_TRUE(server.WaitForLive(1));
}

TEST(TestNameServerTest, MalformedRequestIsRecordedAndItsConnectionClosed) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each case breaks one rule: the response magic on a request, a text whose last byte is not NUL,
  // a zero length, and a length of 0x1001 (4097), which is refused before any text follows.
  const Case cases[] = {
      {"response magic", Hex("2fff0000 00000001 00")},
      {"text without its NUL", Hex("1fff0000 00000002") + "ab"},
      {"empty length", Hex("1fff0000 00000000")},
      {"text longer than 4096", Hex("1fff0000 00001001")},
  };
  CTestNameServer server;
  server.SetResponse(CTestNameServer::Response("tcp://127.0.0.1:1", "sym"));
  size_t count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawClient client(server.Port());
    ASSERT_TRUE(client.Send(c.bytes));
    EXPECT_TRUE(client.WaitClosed());
    EXPECT_EQ(client.wire, "");
    // All cases share one server, so the expected request count grows by one per case.
    ASSERT_TRUE(server.WaitForRequests(++count));
    TNsRequest got = server.Requests().back();
    EXPECT_FALSE(got.wellFormed);
    EXPECT_EQ(got.raw, c.bytes);
  }
}

TEST(TestNameServerTest, RefusesWhileNotAcceptingAndAcceptsAgainOnTheSamePort) {
  CTestNameServer server;
  server.SetAccepting(false);
  RawClient refused(server.Port());
  EXPECT_FALSE(refused.Connected());
  server.SetAccepting(true);
  RawClient accepted(server.Port());
  EXPECT_TRUE(accepted.Connected());
  // The refused attempt is not counted, so the accepted client makes the first connection.
  EXPECT_TRUE(server.WaitForConnections(1));
}

}  // namespace
