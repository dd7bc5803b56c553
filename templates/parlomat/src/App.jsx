// The chat bot page: the banner and the chat box. The topic shares of each
// answer are kept in the store but not shown.
import AppFrame from './components/AppFrame/AppFrame.jsx';
import Chat from './components/Chat/Chat.jsx';
import './components/Chat/chat.css';

export default function App() {
  return (
    <AppFrame bannerText="Chatbot">
      <Chat />
    </AppFrame>
  );
}
